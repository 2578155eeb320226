/*
 * Turns a moment into a day number and a year, both in UTC, and back into the midnight that begins
 * the day.
 */
#include "game/save/simple_date.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/calendar/date_time.h"
#include "platform/storage/json.h"

SimpleDate::SimpleDate(const DateTime& moment)
    : dayOfYear(moment.ToUtc().dayOfYear()), year(moment.ToUtc().year()) {}

SimpleDate SimpleDate::Today() {
    return SimpleDate(DateTime::UtcNow());
}

DateTime SimpleDate::ToDateTime() const {
    const DateTime newYear(std::clamp(year, 1, DateTime::Max().year()), 1, 1, 0, 0, 0,
                           DateTimeKind::Utc);
    // Day 1 is January 1, so one is taken off: day 34 adds 33 days and gives February 3.
    return newYear + TimeSpan::FromDays(std::clamp(dayOfYear, 1, 366) - 1);
}

std::string SimpleDate::ToString() const {
    return fmt::format("{}/{}", dayOfYear, year);
}

void SimpleDate::Describe(JsonFields& f) {
    f("dayOfYear", dayOfYear);
    f("year", year);
}
