/*
 * Checks DateTime's text patterns in both directions: ToString against a table of expected
 * strings, and ParseExact against a table of dates or nullopt. Text that does not match its
 * pattern gives nullopt, while a pattern that cannot be used throws ArgumentError. Parsing a
 * pattern without a full date reads the current time, so the parse test installs a manual clock
 * first.
 */
#include <gtest/gtest.h>

#include "engine/errors/Errors.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallTime.h"

namespace engine {
namespace {

TEST(DateTimeFormatTest, FormatsTheInvariantPatterns) {
    // Single-digit parts show whether a pattern pads: 5 is "05" under dd and "5" under d. The 40
    // milliseconds give "040" under fff but "04" under FFF, which drops trailing zeros. The kind
    // is Local, yet "u" still prints 09:07:03 with a Z, so formatting does not convert the time.
    const DateTime value(2024, 3, 5, 9, 7, 3, 40, DateTimeKind::Local);
    struct Case {
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"yyyy-MM-dd", "2024-03-05"},
        {"yyyy-MM", "2024-03"},
        {"dd-MM", "05-03"},
        {"yyyy:MM:dd HH:mm", "2024:03:05 09:07"},
        {"u", "2024-03-05 09:07:03Z"},
        {"s", "2024-03-05T09:07:03"},
        {"G", "03/05/2024 09:07:03"},
        {"d", "03/05/2024"},
        {"T", "09:07:03"},
        {"ddd, d MMM yy", "Tue, 5 Mar 24"},
        {"dddd MMMM", "Tuesday March"},
        {"h:mm tt", "9:07 AM"},
        {"HH:mm:ss.fff", "09:07:03.040"},
        {"ss.FFF", "03.04"},
        {"'Day' d \\o\\f M", "Day 5 of 3"},
        {"%d", "5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(value.ToString(c.format), c.expected) << c.format;
    // With no milliseconds FFF prints nothing and the point before it goes too, leaving "05".
    EXPECT_EQ(DateTime(2024, 3, 5, 21, 0, 5).ToString("h tt ss.FFF"), "9 PM 05");
}

TEST(DateTimeFormatTest, RejectsPatternsItCannotHonour) {
    const DateTime value(2024, 3, 5);
    EXPECT_THROW(value.ToString("x"), ArgumentError);
    EXPECT_THROW(value.ToString("yyyy zzz"), ArgumentError);
    EXPECT_THROW(value.ToString("'open"), ArgumentError);
    // MMM works for output but not for parsing, and that throws even though the text would fit.
    EXPECT_THROW(DateTime::ParseExact("Mar", "MMM"), ArgumentError);
}

TEST(DateTimeFormatTest, ParsesExactlyOrNotAtAll) {
    struct Case {
        const char* text;
        const char* format;
        std::optional<DateTime> expected;
    };
    // MM wants two digits, so "2024-3-05" fails, while d, M and h accept one.
    const Case cases[] = {
        {"2024-03-05", "yyyy-MM-dd", DateTime(2024, 3, 5)},
        {"2024-02-29", "yyyy-MM-dd", DateTime(2024, 2, 29)},
        {"2024-02-30", "yyyy-MM-dd", std::nullopt},
        {"2024-3-05", "yyyy-MM-dd", std::nullopt},
        {"2024-03-05 ", "yyyy-MM-dd", std::nullopt},
        {" 2024-03-05", "yyyy-MM-dd", std::nullopt},
        {"", "yyyy-MM-dd", std::nullopt},
        {"2024:03:05 23:10", "yyyy:MM:dd HH:mm", DateTime(2024, 3, 5, 23, 10, 0)},
        {"2024:03:05 24:10", "yyyy:MM:dd HH:mm", std::nullopt},
        {"2024-03-05 23:10:00Z", "u", DateTime(2024, 3, 5, 23, 10, 0)},
        {"2024-03-05", "u", std::nullopt},
        {"2024-03-05 23:10:00", "u", std::nullopt},
        {"7/3/2024 9:05 PM", "d/M/yyyy h:mm tt", DateTime(2024, 3, 7, 21, 5, 0)},
        {"12:00:00.5", "HH:mm:ss.FFF", std::nullopt},  // no date: today, set below
    };
    auto clock =
        std::make_shared<ManualWallClock>(DateTime(2030, 6, 1, 8, 0, 0, DateTimeKind::Utc).ToTimePoint());
    // Fixes today at 2030-06-01, the source of the missing date parts below.
    ScopedWallTime wallTime(clock, TimeZone::Utc());
    for (const Case& c : cases) {
        const auto parsed = DateTime::ParseExact(c.text, c.format);
        // This row's table entry is nullopt although the parse succeeds, so it needs its own
        // check. The string_view makes this a comparison of text, not of pointers.
        if (std::string_view(c.format) == "HH:mm:ss.FFF") {
            ASSERT_TRUE(parsed.has_value());
            EXPECT_EQ(*parsed, DateTime(2030, 6, 1, 12, 0, 0, 500, DateTimeKind::Unspecified));
            continue;
        }
        EXPECT_EQ(parsed, c.expected) << c.text << " as " << c.format;
    }
    // Equality of DateTime ignores the kind, so the table above cannot check it.
    EXPECT_EQ(DateTime::ParseExact("2024-03-05", "yyyy-MM-dd")->Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime::ParseExact("2024-03-05 23:10:00Z", "u")->Kind(), DateTimeKind::Utc);
    // Without a year the current local year is taken.
    EXPECT_EQ(DateTime::ParseExact("05-03", "dd-MM"), DateTime(2030, 3, 5));
}

}  // namespace
}  // namespace engine
