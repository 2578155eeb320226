/*
 * Keeps a moment as ticks counted from the start of year 1, with a kind and, for local time, the
 * offset from UTC. Calendar fields are worked out from the ticks on request, and conversions
 * subtract one offset and add another. The current time is the system clock's until a replacement
 * is set or time is simulated; it then runs on from a fixed moment by a stopwatch.
 */
#include "platform/calendar/date_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "platform/core/error.h"
#include "platform/core/static.h"
#include "platform/core/time.h"

namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;

constexpr std::int64_t ticksPerMillisecond = TimeSpan::ticksPerSecond / 1000;
constexpr std::int64_t ticksPerDay = TimeSpan::ticksPerSecond * 86400;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t unixEpochDay = 719'162;
constexpr std::int64_t unixEpoch = unixEpochDay * ticksPerDay;
// The last tick of 9999-12-31, as the years 1 to 9999 have 3,652,059 days.
constexpr std::int64_t lastTick = 3'652'059 * ticksPerDay - 1;

struct Replacements {
    std::optional<DateTime> now;
    Stopwatch sinceNow;
    std::optional<TimeSpan> utcOffset;
};

Static<Replacements> replacements;

template <class Clock>
std::int64_t Read() {
    return chrono::duration_cast<Ticks>(Clock::now().time_since_epoch()).count();
}

// An offset that was set holds for every moment; otherwise the system's zone rules for that moment
// decide. An old offset of 1172 seconds becomes 19 minutes.
TimeSpan OffsetAt(std::int64_t utcTicks) {
    if (replacements->utcOffset) return *replacements->utcOffset;
    const std::time_t seconds = (utcTicks - unixEpoch) / TimeSpan::ticksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // Zones of long ago were off by seconds, which the written form cannot hold.
    return TimeSpan::FromMinutes(local.tm_gmtoff / 60);
}

chrono::year_month_day DateOf(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / ticksPerDay - unixEpochDay));
}

std::int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const auto date = chrono::year(year) / month / day;
    // The ranges are checked besides `ok()`, because chrono's months and days are too narrow to
    // hold every int. `ok()` then finds days that a month lacks, such as 31 April.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        throw ArgumentError(fmt::format("There is no {}-{:02}-{:02} {:02}:{:02}:{:02}", year, month,
                                        day, hour, minute, second));
    }
    const auto time = chrono::seconds((hour * 60 + minute) * 60 + second);
    return unixEpoch + Ticks(chrono::sys_days(date).time_since_epoch() + time).count();
}

}  // namespace

// Where clocks go from +1 to +2 at 01:00 UTC, 01:30 on that day is first guessed to be at +2. That
// gives 23:30 UTC the day before, where the right +1 is found.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : ticks_(std::clamp<std::int64_t>(ticks, 0, lastTick)), kind_(kind) {
    // The offset depends on the moment and the moment on the offset; a first guess settles it.
    if (kind == DateTimeKind::Local) offset_ = OffsetAt(ticks_ - OffsetAt(ticks_).ticks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : DateTime(TicksOf(year, month, day, hour, minute, second), kind) {}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::UtcNow() {
    if (!replacements->now) {
        const DateTime now(unixEpoch + Read<chrono::system_clock>(), DateTimeKind::Utc);
        if (!Time::isSimulated()) return now;
        // Under simulated time, the first call fixes the real moment, and simulated time carries
        // it on.
        Calendar::SetNow(now);
    }
    return *replacements->now + replacements->sinceNow.elapsed();
}

DateTime DateTime::Max() {
    return DateTime(lastTick);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t limit = lastTick / ticksPerMillisecond;
    // Clamped before multiplying, so that extreme values cannot overflow; the constructor then
    // brings the sum into range.
    return DateTime(unixEpoch + std::clamp(milliseconds, -limit, limit) * ticksPerMillisecond,
                    DateTimeKind::Utc);
}

int DateTime::year() const {
    return static_cast<int>(DateOf(ticks_).year());
}

int DateTime::month() const {
    return static_cast<unsigned>(DateOf(ticks_).month());
}

int DateTime::day() const {
    return static_cast<unsigned>(DateOf(ticks_).day());
}

int DateTime::dayOfYear() const {
    // 1 February is 31 days after 1 January, and so day 32.
    return (*this - DateTime(year(), 1, 1)).days() + 1;
}

DateTime DateTime::date() const {
    // A local date looks up its offset anew, as midnight may lie before a clock change.
    return DateTime(ticks_ - ticks_ % ticksPerDay, kind_);
}

DateTime DateTime::ToUtc() const {
    // A time of unspecified kind is taken to be local.
    if (kind_ == DateTimeKind::Unspecified) return DateTime(ticks_, DateTimeKind::Local).ToUtc();
    return DateTime(ticks_ - offset_.ticks, DateTimeKind::Utc);
}

DateTime DateTime::ToLocal() const {
    const std::int64_t utc = ticks_ - offset_.ticks;
    const TimeSpan offset = OffsetAt(utc);
    // Kind and offset are set by hand, because the constructor would guess the offset from the
    // clock. On an autumn night, 00:30 and 01:30 UTC can both read 02:30, and only the offset
    // tells them apart.
    DateTime local(utc + offset.ticks);
    local.kind_ = DateTimeKind::Local;
    local.offset_ = offset;
    return local;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return (ToUtc().ticks_ - unixEpoch) / ticksPerMillisecond;
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum = *this;
    // The span is clamped to the room left on either side, so the sum cannot overflow. The offset
    // stays the same, even across a clock change.
    sum.ticks_ += std::clamp(span.ticks, -ticks_, lastTick - ticks_);
    return sum;
}

TimeSpan DateTime::operator-(const DateTime& other) const {
    const TimeSpan byClocks{ticks_ - other.ticks_};
    if (kind_ == DateTimeKind::Unspecified || other.kind_ == DateTimeKind::Unspecified) {
        return byClocks;
    }
    // 12:00 at +2 and 11:00 at +1 are the same moment: one hour by the clocks, less one hour of
    // offset.
    return byClocks - (offset_ - other.offset_);
}

void Calendar::SetNow(DateTime now) {
    // Kept in UTC, because UtcNow returns it without converting.
    replacements->now = now.ToUtc();
    replacements->sinceNow.Restart();
}

void Calendar::SetUtcOffset(TimeSpan offset) {
    replacements->utcOffset = offset;
}

TimeSpan Stopwatch::Now() {
    if (Time::isSimulated()) return TimeSpan::FromSeconds(Time::realTime());
    // The steady clock does not jump when the system time is set, but its start is arbitrary, so
    // only differences mean anything.
    return {Read<chrono::steady_clock>()};
}
