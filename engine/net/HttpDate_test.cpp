/*
 * Checks ParseHttpDate from both sides: a table of texts it must read, each paired with the exact
 * UTC second, and a list of texts it must refuse. Many accepted rows name one instant in different
 * forms, so a zone, letter case or layout that leaks into the result shows up at once. Other rows
 * pin a leap day, the two-digit year pivot and both ends of the range.
 */
#include "engine/net/HttpDate.h"

#include <gtest/gtest.h>

#include <chrono>

namespace engine::net {
namespace {

using namespace std::chrono;

// Builds the expected instant straight from calendar fields, with no zone or parser involved. It
// does not validate, so callers must pass dates that exist.
sys_seconds Utc(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return sys_days(year(y) / mo / d) + hours(h) + minutes(mi) + seconds(s);
}

TEST(ParseHttpDateTest, ReadsTheHttpFormsInUtc) {
    const sys_seconds nov6 = Utc(1994, 11, 6, 8, 49, 37);
    struct Case {
        const char* text;
        sys_seconds expected;
    };
    // Offsets are subtracted to reach UTC: 10:49:37 +0200 is 08:49:37, and 23:19:37 -0930 is
    // 32:49:37, that is 08:49:37 on the next day, which is why that row says 5 November.
    const Case cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", nov6},
        {"Sunday, 06-Nov-94 08:49:37 GMT", nov6},
        {"Sun Nov  6 08:49:37 1994", nov6},
        {"sun, 06 nov 1994 08:49:37 gmt", nov6},
        {"  Sun, 06 Nov 1994 08:49:37 GMT  ", nov6},
        {"06 Nov 1994 08:49:37 GMT", nov6},
        {"Sun, 6 Nov 1994 08:49:37 UT", nov6},
        {"Sun, 06 Nov 1994 08:49:37 UTC", nov6},
        {"Sun, 06 Nov 1994 10:49:37 +0200", nov6},
        {"Sat, 05 Nov 1994 23:19:37 -0930", nov6},
        {"Sun, 06 Nov 1994 03:49:37 EST", nov6},
        {"Sun, 06 Nov 1994 01:49:37 PDT", nov6},
        {"Sun, 06 Nov 1994 08:49 GMT", Utc(1994, 11, 6, 8, 49, 0)},
        {"Wed, 21 Oct 2015 07:28:00 GMT", Utc(2015, 10, 21, 7, 28, 0)},
        {"Thu, 01 Jan 1970 00:00:00 GMT", Utc(1970, 1, 1, 0, 0, 0)},
        {"Thu, 29 Feb 2024 23:59:59 GMT", Utc(2024, 2, 29, 23, 59, 59)},
        {"Wednesday, 01-Jan-69 00:00:00 GMT", Utc(2069, 1, 1, 0, 0, 0)},
        {"Thursday, 01-Jan-70 00:00:00 GMT", Utc(1970, 1, 1, 0, 0, 0)},
        // The ends of the range a DateTime holds.
        {"Mon, 01 Jan 0001 00:00:00 GMT", Utc(1, 1, 1, 0, 0, 0)},
        {"Fri, 31 Dec 9999 23:59:59 GMT", Utc(9999, 12, 31, 23, 59, 59)},
        {"Fri, 31 Dec 9999 23:59:59 +0100", Utc(9999, 12, 31, 22, 59, 59)},
    };
    for (const auto& c : cases) {
        auto parsed = ParseHttpDate(c.text);
        // This must be an assertion, because the next line dereferences the optional; it ends the
        // test at the first text that is refused.
        ASSERT_TRUE(parsed.has_value()) << "\"" << c.text << "\"";
        EXPECT_EQ(*parsed, c.expected) << "\"" << c.text << "\"";
    }
}

TEST(ParseHttpDateTest, RefusesTextThatIsNotAnHttpDate) {
    // Several rows spoil an accepted text in one spot, such as "+0260", whose minutes run past 59.
    // An expectation lets the loop go on and report each text wrongly accepted.
    for (const char* text : {
             "",
             "not a date",
             "1445412480",
             "2015-10-21T07:28:00Z",
             "Sun, 06 Nov 1994 08:49:37",      // no zone
             "Sun, 06 Nov 1994 08:49:37 XYZ",  // unknown zone
             "Sun, 06 Nov 1994 08:49:37 +02000",
             "Sun, 06 Nov 1994 08:49:37 +0260",
             "Funday, 06 Nov 1994 08:49:37 GMT",
             "Sun, 06 Foo 1994 08:49:37 GMT",
             "Sun, 31 Feb 2015 00:00:00 GMT",  // no such day
             "Sun, 00 Nov 1994 08:49:37 GMT",
             "Sun, 06 Nov 1994 24:00:00 GMT",
             "Sun, 06 Nov 1994 08:60:00 GMT",
             "Sun, 06 Nov 1994 08:-1:37 GMT",
             "Sun, 06 Nov 1994 08:49:37:00 GMT",
             "Sun, 06 Nov 994 08:49:37 GMT",
             "Sunday, 06-Nov 08:49:37 GMT",
             "Sun Nov  6 08:49:37",
             "Sat, 01 Jan 0000 00:00:00 GMT",    // before the year 1
             "Mon, 01 Jan 0001 00:00:00 +0100",  // 0000-12-31 23:00 UTC
             "Fri, 31 Dec 9999 23:59:59 -0100",  // the year 10000 in UTC
         })
        EXPECT_FALSE(ParseHttpDate(text).has_value()) << "\"" << text << "\"";
}

}  // namespace
}  // namespace engine::net
