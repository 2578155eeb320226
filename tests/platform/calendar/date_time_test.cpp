/*
 * Checks parsing, formatting and arithmetic of dates and time spans, and that the calendar moves
 * with simulated frames. Local times depend on an offset set by the test or the harness, so the
 * expected strings do not vary with the machine.
 */
#include "platform/calendar/date_time.h"

#include "platform/core/time.h"
#include "tests/harness/app_test.h"

using DateTimeTest = AppTest;

TEST_F(DateTimeTest, ReadsEachWrittenFormAndKeepsItsKind) {
    Calendar::SetUtcOffset(TimeSpan::FromHours(-3.5));
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00.0000000"},
        {"2024-02-29T17:03:09.12Z", "2024-02-29T17:03:09.1200000Z"},
        {"2023-04-05T17:03:09.123456789+02:00", "2023-04-05T11:33:09.1234567-03:30"},
        {"Wed, 05 Apr 2023 15:03:09 GMT", "2023-04-05T15:03:09.0000000Z"},
        {" 12/31/9999 23:59:59 ", "9999-12-31T23:59:59.0000000"},
        {"2023-04-05", "2023-04-05T00:00:00.0000000"},
    };
    for (const auto& [text, written] : cases) {
        // A failed parse falls back to the current time, so it shows up as a mismatch with its
        // text.
        EXPECT_EQ(DateTime::Parse(text).value_or(DateTime::Now()).ToIso8601(), written);
    }
    for (auto bad : {"", "soon", "2023-02-29", "0000-01-01", "2023-04-05T24:00:00", "2023-04-05Tx",
                     "2023-04-05T10:00:00+", "Wed, 05 Xyz 2023", "99999999999-01-01"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST_F(DateTimeTest, WritesAndCounts) {
    const DateTime time(2024, 3, 5, 14, 7, 9, DateTimeKind::Local);
    EXPECT_EQ(time.ToRfc1123(), "Tue, 05 Mar 2024 13:07:09 GMT");
    EXPECT_EQ(time.ToString(), "03/05/2024 14:07:09");
    // FFF leaves out trailing zeros, and with no fraction at all the dot before it goes too.
    EXPECT_EQ(time.Format("yyyy/MM/dd HH.mm.ss.FFFZ"), "2024/03/05 14.07.09Z");
    EXPECT_EQ((time + TimeSpan::FromMilliseconds(120)).Format("ss.FFF"), "09.12");
    // 31 + 29 + 5, as 2024 is a leap year.
    EXPECT_EQ(time.dayOfYear(), 65);
    EXPECT_EQ(time.ToUnixMilliseconds(), 1709644029000);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(0).ticks(), 621355968000000000);
    // Equality compares the moment, whatever the kind.
    EXPECT_EQ(time, time.ToUtc());
    // Sums that would overflow stop at the limits of the range.
    EXPECT_EQ(time + TimeSpan::Max(), DateTime::Max());
    EXPECT_EQ(time - TimeSpan::Max(), DateTime());
}

TEST_F(DateTimeTest, TheCalendarFollowsSimulatedFramesAcrossRestarts) {
    const DateTime start(2030, 12, 31, 23, 59, 59, DateTimeKind::Utc);
    Calendar::SetNow(start);
    Time::SetTimeScale(0);
    const Stopwatch stopwatch;
    RunFor(2);
    EXPECT_NEAR(stopwatch.elapsed().totalSeconds(), 2, 0.001);
    StartApp();
    EXPECT_NEAR((DateTime::Now() - start).totalSeconds(), 2, 0.1);
    // Two seconds on, it is 00:00:01 UTC in the new year, and the local clock is one hour ahead.
    EXPECT_EQ(DateTime::Now().Format("yyyy HH"), "2031 01");
}

TEST(TimeSpan, Parses) {
    EXPECT_EQ(TimeSpan::Parse(" 00:01:02.5 "), TimeSpan::FromSeconds(62.5));
    // Two days and three hours are 51 hours, plus four minutes.
    EXPECT_EQ(TimeSpan::Parse("2.03:04"), TimeSpan::FromMinutes(51 * 60 + 4));
    for (auto bad : {"", "12", "00:60", "00:01.5", "00:00:01."}) {
        EXPECT_FALSE(TimeSpan::Parse(bad)) << bad;
    }
}
