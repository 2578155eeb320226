#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/calendar/time_span.h"

enum class DateTimeKind { Unspecified, Utc, Local };

/// A date and a time of day, from year 1 to 9999; arithmetic stops at those ends. The default value
/// is the first moment of year 1, which stands for "unset".
///
/// UTC and local times compare and subtract as the moments they are. A time of unspecified kind
/// has no zone, so it is compared by what the two clocks read.
class DateTime {
public:
    DateTime() = default;
    /// From what the clock reads, in ticks of 100 ns since year 1.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// Throws ArgumentError if there is no such date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Max();
    /// In UTC.
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    /// Reads what ToIso8601, ToRfc1123 and ToString write, or only their date. "Z" and "GMT" give
    /// UTC, an offset gives local time, and neither gives a time of unspecified kind.
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t ticks() const { return ticks_; }
    DateTimeKind kind() const { return kind_; }
    /// How far a local time is ahead of UTC; zero for the other kinds.
    TimeSpan offset() const { return offset_; }

    int year() const;
    int month() const;
    int day() const;
    /// 1 for the first of January.
    int dayOfYear() const;
    int hour() const { return TimeSpan{ticks_}.hours(); }
    int minute() const { return TimeSpan{ticks_}.minutes(); }
    int second() const { return TimeSpan{ticks_}.seconds(); }
    /// The start of its day.
    DateTime date() const;

    /// A time of unspecified kind is taken to be local.
    DateTime ToUtc() const;
    /// A time of unspecified kind is taken to be UTC.
    DateTime ToLocal() const;
    std::int64_t ToUnixMilliseconds() const;

    /// "2023-04-05T17:03:09.1234567", and "Z" for UTC or "+02:00" for local time.
    std::string ToIso8601() const;
    /// "Wed, 05 Apr 2023 15:03:09 GMT". A local time is converted.
    std::string ToRfc1123() const;
    /// "04/05/2023 17:03:09".
    std::string ToString() const;
    /// Fills in yyyy, MM, dd, HH, mm and ss, the English names MMM and ddd, and the fraction of the
    /// second: one f a digit, or one F a digit to drop final zeros, and a point left bare.
    std::string Format(std::string_view pattern) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const;
    std::weak_ordering operator<=>(const DateTime& other) const {
        return *this - other <=> TimeSpan{};
    }
    bool operator==(const DateTime& other) const { return *this - other == TimeSpan{}; }

private:
    std::int64_t ticks_ = 0;
    TimeSpan offset_;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

/// Where DateTime::Now comes from: the system's clock and time zone, unless they are replaced for
/// the rest of the run. When frames are simulated, it moves with them.
class Calendar {
public:
    /// Makes this the present moment; time goes on from there.
    static void SetNow(DateTime now);
    /// Replaces the time zone with one that is always this far ahead of UTC.
    static void SetUtcOffset(TimeSpan offset);
};
