/*
 * Checks dates and time spans by their text, in both directions, and their arithmetic at the
 * limits. At builds the expected dates by parsing the round-trip pattern, so nearly every date
 * test leans on that parser. Parsing returns an empty optional for bad text, while arithmetic that
 * leaves the range stops at the nearest end.
 */
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

#include <gtest/gtest.h>

#include "engine/Core/DateTime.h"

namespace Engine {
namespace {

DateTime At(std::string_view text) {
    // Throws if the text does not parse, so a misspelt date in a test cannot pass unnoticed.
    return DateTime::Parse(text, DateTime::RoundTrip).value();
}

TEST(DateTime, WritesAndReadsEachPattern) {
    // Covers midnight and noon, both written as 12, quoted and escaped letters, and fractions. In
    // the escaped case \y is a plain letter and yy gives 99, which must read back as 1999.
    // Fractions are padded: .12 becomes 120 with fff and .5 becomes .5000000 in the round-trip
    // form.
    const struct {
        const char* value;
        std::string_view pattern;
        const char* text;
    } cases[] = {
        {"2026-12-18T03:23:19", DateTime::General, "12/18/2026 3:23:19 AM"},
        {"2026-01-02T00:00:05", DateTime::General, "1/2/2026 12:00:05 AM"},
        {"2026-01-02T12:00:05", DateTime::General, "1/2/2026 12:00:05 PM"},
        {"2024-03-05T17:04:09", "yyyy/MM/dd HH:mm:ss", "2024/03/05 17:04:09"},
        {"2024-02-29T00:00:00", DateTime::IsoDate, "2024-02-29"},
        {"1999-09-05T00:00:00", "dddd, 'day' d MMM \\yyy", "Sunday, day 5 Sep y99"},
        {"2024-05-01T13:45:10.12", "yyyyMMddHHmmssfff", "20240501134510120"},
        {"2024-05-01T13:45:10.1234567+09:00", DateTime::RoundTrip, "2024-05-01T13:45:10.1234567+09:00"},
        {"2024-05-01T13:45:10.5-03:30", DateTime::RoundTrip, "2024-05-01T13:45:10.5000000-03:30"},
        {"9999-12-31T23:59:59Z", DateTime::RoundTrip, "9999-12-31T23:59:59.0000000Z"},
    };
    for (const auto& [value, pattern, text] : cases) {
        EXPECT_EQ(At(value).ToString(pattern), text);
        EXPECT_EQ(DateTime::Parse(text, pattern), At(value)) << text;
    }
    // A default date is the first moment of year 1 and carries no zone.
    EXPECT_EQ(DateTime().ToString(DateTime::RoundTrip), "0001-01-01T00:00:00.0000000");
}

TEST(DateTime, RefusesWhatDoesNotSpellADate) {
    for (const char* text : {"", "2024/03/05", "2024-3-05", "2023-02-29", "2024-13-01", "0000-01-01", "2024-03-05 "}) {
        EXPECT_FALSE(DateTime::Parse(text, DateTime::IsoDate)) << text;
    }
    // Hours end at 23, a point needs digits after it, and a fraction has at most seven of them.
    for (const char* time :
         {"24:00:00", "10:60:00", "10:00:00.", "10:00:00.12345678", "10:00:00+24:00", "10:00:00Zx"}) {
        EXPECT_FALSE(DateTime::Parse(std::string("2024-03-05T") + time, DateTime::RoundTrip)) << time;
    }
    EXPECT_FALSE(DateTime::Parse("1/2/2026 13:00:05 PM"));
    // 5 September 1999 was a Sunday, so the weekday contradicts the date.
    EXPECT_FALSE(DateTime::Parse("Mon 1999-09-05", "ddd yyyy-MM-dd"));
}

TEST(DateTime, ZonesMoveTheReadingAndKeepTheInstant) {
    // The odd microsecond at the end would be lost if the value passed through milliseconds.
    const DateTime utc = DateTime::FromUnixMicroseconds(1'714'606'200'000'001);
    EXPECT_EQ(utc.ToString(DateTime::RoundTrip), "2024-05-01T23:30:00.0000010Z");

    const DateTime local = utc.ToOffset(TimeSpan::FromHours(9));
    EXPECT_EQ(local.ToString(DateTime::RoundTrip), "2024-05-02T08:30:00.0000010+09:00");
    // Subtraction works on the clock readings, not the instants: 08:30 the next day less 23:30 is
    // 9 hours.
    EXPECT_EQ((local - utc).TotalHours(), 9);
    EXPECT_EQ((local.Date() - utc.Date()).Days(), 1);
    EXPECT_EQ(local.UnixMicroseconds(), utc.UnixMicroseconds());
    // 20:00 at three and a half hours behind is 23:30 in UTC.
    EXPECT_EQ(At("2024-05-01T20:00:00.000001-03:30").ToUtc(), utc);
}

TEST(DateTime, SaturatesAtTheEndsOfTheCalendar) {
    using Limits = std::numeric_limits<std::int64_t>;
    const DateTime last = At("9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime::FromUnixMicroseconds(Limits::max()), last);
    EXPECT_EQ(DateTime::FromUnixMicroseconds(Limits::min()), DateTime());
    EXPECT_EQ(last + TimeSpan::FromHours(1e300), last);
    // Taking away a negative span moves forwards, so the result stops at the last date and not at
    // the first.
    EXPECT_EQ(DateTime() - TimeSpan::FromHours(-1e300), last);
    EXPECT_EQ(last - TimeSpan::FromDays(INFINITY), DateTime());
    EXPECT_EQ(TimeSpan::FromSeconds(NAN), TimeSpan());
}

TEST(TimeSpan, WritesAndReadsItsText) {
    // 95400 s is one day of 86400 and 9000 more, which is 2:30 hours. The huge value is cut to the
    // longest span there is.
    const std::pair<double, const char*> cases[] = {{0, "00:00:00"},
                                                    {3725, "01:02:05"},
                                                    {95400, "1.02:30:00"},
                                                    {-0.25, "-00:00:00.2500000"},
                                                    {1e300, "10675199.02:48:05.4775807"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeSpan::FromSeconds(seconds).ToString(), text);
        EXPECT_EQ(TimeSpan::Parse(text), TimeSpan::FromSeconds(seconds)) << text;
    }
    // In the last text the days alone exceed the longest span; reading refuses this, whereas
    // FromSeconds cuts it down.
    for (const char* text : {"", "soon", "24:00:00", "00:60:00", "00:00", "00:00:01x", "99999999.00:00:00"}) {
        EXPECT_FALSE(TimeSpan::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace Engine
