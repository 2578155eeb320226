#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

/// A length of calendar time, in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;

    std::int64_t ticks = 0;

    /// Too long a time gives the longest there is.
    static constexpr TimeSpan FromSeconds(double seconds) {
        constexpr double limit = 9.2e18;
        const double ticks = seconds * ticksPerSecond;
        if (!(ticks < limit)) return Max();
        if (ticks < -limit) return -Max();
        return {static_cast<std::int64_t>(ticks + (ticks < 0 ? -0.5 : 0.5))};
    }
    static constexpr TimeSpan FromMilliseconds(double count) { return FromSeconds(count / 1000); }
    static constexpr TimeSpan FromMinutes(double count) { return FromSeconds(count * 60); }
    static constexpr TimeSpan FromHours(double count) { return FromMinutes(count * 60); }
    static constexpr TimeSpan FromDays(double count) { return FromHours(count * 24); }
    static constexpr TimeSpan Max() { return {std::numeric_limits<std::int64_t>::max()}; }

    /// Reads "[d.]hh:mm[:ss[.fraction]]", with blanks around it or not.
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr double totalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    constexpr double totalMilliseconds() const { return static_cast<double>(ticks) / 10'000; }
    constexpr double totalMinutes() const { return totalSeconds() / 60; }
    constexpr double totalHours() const { return totalMinutes() / 60; }
    constexpr double totalDays() const { return totalHours() / 24; }

    /// Its parts, as a clock would show them.
    constexpr int days() const { return ticks / ticksPerSecond / 86400; }
    constexpr int hours() const { return ticks / ticksPerSecond / 3600 % 24; }
    constexpr int minutes() const { return ticks / ticksPerSecond / 60 % 60; }
    constexpr int seconds() const { return ticks / ticksPerSecond % 60; }

    constexpr TimeSpan Abs() const { return ticks < 0 ? -*this : *this; }
    constexpr TimeSpan operator-() const { return {-ticks}; }
    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// Measures the time since it was made. It never jumps with the calendar, and it follows the
/// frames when they are simulated.
class Stopwatch {
public:
    TimeSpan elapsed() const { return stopped_.value_or(Now()) - started_; }
    void Stop() { stopped_ = stopped_.value_or(Now()); }
    void Restart() { *this = {}; }

private:
    static TimeSpan Now();

    TimeSpan started_ = Now();
    std::optional<TimeSpan> stopped_;
};
