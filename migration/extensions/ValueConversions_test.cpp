/*
 * Pins the conversions between the previous edition's texts and typed values: quoted strings and
 * words, day-month and full dates, and the codes and names of enums. Most tests feed literal texts
 * to static functions and need no setup. The day-month tests depend on the clock, so they first
 * call At, which installs a fixed local time for ParseDayMonth to read. What unreadable input
 * gives depends on the function: an absent result, a MigrationError or a default enum value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "engine/time/WallTime.h"
#include "migration/converters/MigrationError.h"
#include "migration/extensions/DataTimeExtensions.h"
#include "migration/extensions/EnumExtensions.h"
#include "migration/extensions/TextForms.h"

namespace Client::Scripts::React::Extensions {
namespace {

namespace pb = com::orvanta::quintavo;
using engine::DateTime;
using engine::DateTimeKind;
using Text = std::optional<std::string>;

TEST(TextFormsTest, UnwrapRemovesOnePairOfQuotesOnly) {
    struct Case {
        Text text;
        Text expected;
    };
    for (const Case& c : std::vector<Case>{
             {"\"1.2.3\"", "1.2.3"},
             {"1.2.3", "1.2.3"},
             {"\"\"", ""},
             {"\"", "\""},
             {"\"open", "\"open"},
             {"open\"", "open\""},
             {"\"\"twice\"\"", "\"twice\""},
             {"", ""},
             {std::nullopt, std::nullopt},
         })
        EXPECT_EQ(StringExtensions::Unwrap(c.text), c.expected) << c.text.value_or("(absent)");
}

TEST(TextFormsTest, WritesQuotedTextsFlagWordsAndNull) {
    EXPECT_EQ(StringExtensions::ToReactString("gold"), "\"gold\"");
    EXPECT_EQ(StringExtensions::ToReactString(std::nullopt), "\"\"");
    // The inner quote is written without escaping, and the round trip still holds because Unwrap
    // looks only at the first and last characters.
    EXPECT_EQ(StringExtensions::Unwrap(StringExtensions::ToReactString("a\"b")), "a\"b");
    EXPECT_EQ(BoolExtensions::ToReactString(false), "false");
    // The explicit optional selects the overload for optional flags; a plain true would bind to
    // the bool overload and leave this one's present case unchecked.
    EXPECT_EQ(BoolExtensions::ToReactString(std::optional<bool>(true)), "true");
    EXPECT_EQ(BoolExtensions::ToReactString(std::optional<bool>()), "null");
    EXPECT_EQ(IntExtensions::ToReactString(-5), "-5");
    EXPECT_EQ(IntExtensions::ToReactString(std::nullopt), "null");
}

// Day-month texts read on a fixed local day.
class ParseDayMonthTest : public ::testing::Test {
  protected:
    // The local clock at the given local time, in a zone two hours ahead of UTC.
    void At(int year, int month, int day, int hour = 12) {
        // The clock is set in UTC, so the local time is moved back by the zone's two hours:
        // At(2025, 1, 1, 0) becomes 22:00 UTC on 31 December 2024.
        const DateTime local(year, month, day, hour, 0, 0);
        // Ends the previous override before the next one is built. The assignment alone would
        // construct the new object while the old one still lives and destroy the old one
        // afterwards, so their lifetimes would overlap in the wrong order when a test calls At
        // more than once.
        _wallTime.reset();
        _wallTime = std::make_unique<engine::ScopedWallTime>(
            std::make_shared<engine::ManualWallClock>(
                DateTime::SpecifyKind(local - engine::TimeSpan(2, 0, 0), DateTimeKind::Utc).ToTimePoint()),
            engine::TimeZone::Fixed(engine::TimeSpan(2, 0, 0)));
    }

    static std::optional<DateTime> Parse(const Text& text) { return DataTimeExtensions::ParseDayMonth(text); }

    // Null until At is called. GoogleTest builds a new fixture for each test, so a setting does
    // not carry over and each test has to call At before Parse.
    std::unique_ptr<engine::ScopedWallTime> _wallTime;
};

// The year follows from comparing months, not days: a month up to the current one lies in this
// year, a later one in last year. On 10 March 2024, 15-12 therefore becomes December 2023, while
// 25-03 stays in 2024 although that day is still to come.
TEST_F(ParseDayMonthTest, PlacesTheDayInTheTwelveMonthsUpToNow) {
    At(2024, 3, 10);
    struct Case {
        const char* text;
        DateTime expected;
    };
    for (const Case& c : {
             Case{"05-03", DateTime(2024, 3, 5)}, Case{"5-3", DateTime(2024, 3, 5)},
             Case{" 5 - +3 ", DateTime(2024, 3, 5)},
             Case{"25-03", DateTime(2024, 3, 25)},  // later this month: still this year
             Case{"15-12", DateTime(2023, 12, 15)}, Case{"01-04", DateTime(2023, 4, 1)},
             Case{"29-02", DateTime(2024, 2, 29)},  // 2024 is a leap year
         }) {
        const auto parsed = Parse(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
        // The kind needs its own check because equality does not cover it: dates built the same
        // way compare equal to a Utc result here and to an Unspecified one from ParseDate.
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc) << c.text;
    }
    // Refused texts come back absent, without an exception. 31-04 has both numbers within their
    // ranges and fails only against the calendar.
    for (const Text& refused : std::vector<Text>{"00-10", "32-01", "10-13", "10-00", "10/01", "1-2-3", "-5",
                                                 "", "  ", "a-b", "31-04", std::nullopt})
        EXPECT_EQ(Parse(refused), std::nullopt) << refused.value_or("(absent)");
}

TEST_F(ParseDayMonthTest, TheYearComesFromTheLocalClockAroundTheTurn) {
    // 00:30 on 1 January locally is still 31 December in UTC: the local year counts.
    At(2025, 1, 1, 0);
    EXPECT_EQ(Parse("31-12"), DateTime(2024, 12, 31));
    // This is the line that tells the two clocks apart: counted from December 2024 in UTC, 01-01
    // would give 1 January 2024, whereas 31-12 would give the same date either way.
    EXPECT_EQ(Parse("01-01"), DateTime(2025, 1, 1));
    // 29 February falls in the current year from February on, and a common year has none.
    At(2023, 3, 1);
    // February is not later than March, so the year is 2023, and the missing day gives no result
    // instead of moving to 1 March or to an earlier leap year.
    EXPECT_EQ(Parse("29-02"), std::nullopt);
    At(2025, 2, 1);
    EXPECT_EQ(Parse("29-02"), std::nullopt);
    // In January, February is later: it lies in last year, a leap year.
    At(2025, 1, 20);
    EXPECT_EQ(Parse("29-02"), DateTime(2024, 2, 29));
}

TEST(DateTextsTest, ExactFormsReadAndWriteAndOthersRaiseTheMigrationError) {
    EXPECT_EQ(DataTimeExtensions::ParseDate("2024-02-29"), DateTime(2024, 2, 29));
    EXPECT_EQ(DataTimeExtensions::ParseDate("2024-02-29").Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DataTimeExtensions::ParseMouthYear("2024-02"), DateTime(2024, 2, 1));
    // The day and month must have two digits and the year must come first; 2023-02-29 has the
    // right form but names no real day.
    for (const Text& refused : std::vector<Text>{"2023-02-29", "2024-2-29", "29-02-2024", "", std::nullopt}) {
        try {
            DataTimeExtensions::ParseDate(refused);
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // texts are still tried.
            ADD_FAILURE() << refused.value_or("(absent)") << " was read";
        } catch (const MigrationError& error) {
            // The error carries the text in quotes and absence as the bare word null, which keeps
            // an empty text distinguishable from an absent one.
            EXPECT_EQ(error.Value(), refused ? "\"" + *refused + "\"" : "null");
        }
    }
    EXPECT_THROW(DataTimeExtensions::ParseMouthYear("2024-13"), MigrationError);
    // One minute before midnight, with a Local kind, shows that the writers use the date's own
    // fields: the time is dropped, neither rounded up nor shifted to another zone.
    const DateTime day(2024, 3, 5, 23, 59, 0, DateTimeKind::Local);
    EXPECT_EQ(DataTimeExtensions::ToDateString(day), "2024-03-05");
    EXPECT_EQ(DataTimeExtensions::ToYearMonthString(day), "2024-03");
    EXPECT_EQ(DataTimeExtensions::ToDayMonthString(day), "05-03");
}

TEST(EnumCodesTest, CodesMapExactlyAndUnknownOnesGiveTheFirstValue) {
    struct Case {
        Text code;
        pb::FontSize font;
        pb::RankType rank;
    };
    // Each code goes through both conversions. A code known to one is unknown to the other, so
    // gold also checks the font fallback and large the rank fallback. Matching is case-sensitive:
    // Gold gives bronze, the same as an absent code.
    for (const Case& c : std::vector<Case>{
             {"medium", pb::Middle, pb::RANG_BRONZE},
             {"large", pb::Large, pb::RANG_BRONZE},
             {"gold", pb::Default, pb::RANG_GOLD},
             {"silver", pb::Default, pb::RANG_SILVER},
             {"Gold", pb::Default, pb::RANG_BRONZE},
             {"MEDIUM", pb::Default, pb::RANG_BRONZE},
             {std::nullopt, pb::Default, pb::RANG_BRONZE},
         }) {
        EXPECT_EQ(EnumExtensions::ToEngineFontSize(c.code), c.font) << c.code.value_or("(absent)");
        EXPECT_EQ(EnumExtensions::ToEngineRankType(c.code), c.rank) << c.code.value_or("(absent)");
    }
    struct Keyboard {
        Text code;
        pb::KeyboardType type;
    };
    // The fallback is QWERTY, which is also what code 2 gives, so a result of QWERTY does not show
    // whether the code was known. A leading space already makes a code unknown.
    for (const Keyboard& c : std::vector<Keyboard>{{"1", pb::AZERTY},
                                                   {"2", pb::QWERTY},
                                                   {"3", pb::QWERTZ},
                                                   {"4", pb::TURKISH_Q},
                                                   {"5", pb::TURKISH_F},
                                                   {"6", pb::TURKISH_F_IOS},
                                                   {"7", pb::QWERTY},
                                                   {"", pb::QWERTY},
                                                   {" 1", pb::QWERTY},
                                                   {"azerty", pb::QWERTY},
                                                   {std::nullopt, pb::QWERTY}})
        EXPECT_EQ(EnumExtensions::ToEngineKeyboardType(c.code), c.type) << c.code.value_or("(absent)");
}

TEST(GoalNamesTest, ParseIgnoresCaseFromOriginalNameDoesNot) {
    EXPECT_EQ(EnumExtensions::ParseGoalType("Quiz_Solved"), pb::quiz_solved);
    EXPECT_EQ(EnumExtensions::ParseGoalType("basic_levels"), pb::basic_levels);
    EXPECT_EQ(EnumExtensions::ParseGoalType("HINTS_USED"), pb::hints_used);
    // FromOriginalName accepts the exact spelling only and answers an unknown name with absence,
    // where ParseGoalType throws.
    EXPECT_EQ(GoalTypeExtensions::FromOriginalName("quiz_solved"), pb::quiz_solved);
    EXPECT_EQ(GoalTypeExtensions::FromOriginalName("Quiz_Solved"), std::nullopt);
    EXPECT_EQ(GoalTypeExtensions::FromOriginalName("QuizSolved"), std::nullopt);
    // A name must match as a whole: neither the beginning of one, such as hint, nor one with a
    // leading space is accepted.
    for (const Text& refused : std::vector<Text>{"hint", "", " quiz_solved", std::nullopt}) {
        try {
            EnumExtensions::ParseGoalType(refused);
            ADD_FAILURE() << refused.value_or("(absent)") << " was read";
        } catch (const MigrationError& error) {
            EXPECT_EQ(error.Value(), refused ? "\"" + *refused + "\"" : "null");
        }
    }
}

}  // namespace
}  // namespace Client::Scripts::React::Extensions
