/*
 * Covers the small formatting and calendar helpers with tables of inputs and expected results.
 * Most of them are pure functions, but the first day of the week is process-wide state, so its
 * tests use a fixture that clears the override afterwards. The currency tests stay below 1000 for
 * the full form, where no translation takes part.
 */
#include <gtest/gtest.h>

#include "gametools/CurrencyExtensions.h"
#include "gametools/DateTimeExtensions.h"
#include "gametools/EnumExtensions.h"
#include "gametools/TimerExtensions.h"
#include "engine/testing/AppFixture.h"

namespace Client::Tools::Extensions {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::TimeSpan;

TEST(CurrencyExtensionsTest, ShortFormsRoundToTheirUnit) {
    const struct {
        std::int64_t count;
        const char* text;
    } cases[] = {
        {0, "0"},       {999, "999"},      {1000, "1K"},      {1250, "1.3K"},   {9999, "10K"},
        {15600, "16K"}, {999999, "1000K"}, {1240000, "1.2M"}, {9999999, "10M"}, {12600000, "13M"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CurrencyExtensions::ToCurrencyStringShort(c.count), c.text) << c.count;
}

TEST(CurrencyExtensionsTest, SmallAmountsArePlainNumbersInsideTheGivenFormat) {
    EXPECT_EQ(CurrencyExtensions::ToCurrencyString(999), "999");
    EXPECT_EQ(CurrencyExtensions::ToCurrencyString(-5), "-5");
    EXPECT_EQ(CurrencyExtensions::ToCurrencyString(20, "+{0}"), "+20");
}

TEST(TimerExtensionsTest, EachFormatShowsItsPartsTwoDigitsWide) {
    const TimeSpan duration(1, 2, 3, 4);  // 1 day, 02:03:04
    const std::string two = "<mspace=0.6em>";
    // Each part sits in its own fixed-width tag, with the colons left outside.
    const auto cell = [&](const char* digits) { return two + digits + "</mspace>"; };
    const struct {
        TimerFormat format;
        std::string text;
    } cases[] = {
        {TimerFormat::MMSS, cell("03") + ":" + cell("04")},
        {TimerFormat::HHMM, cell("02") + ":" + cell("03")},
        {TimerFormat::DDHHMM, cell("01") + ":" + cell("02") + ":" + cell("03")},
        {TimerFormat::SS, cell("93784")},
        {TimerFormat::NONE, "1.02:03:04"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimerExtensions::GetFormattedTime(duration, c.format), c.text)
            << static_cast<int>(c.format);
    // Fractions are cut off rather than rounded, and a single digit is padded to two.
    EXPECT_EQ(TimerExtensions::GetFormattedTime(TimeSpan::FromSeconds(5.9), TimerFormat::SS), cell("05"));
}

class DateTimeExtensionsTest : public ::testing::Test {
  protected:
    // Without this the Monday override would leak into later tests that expect Sunday.
    void TearDown() override { DateTimeExtensions::SetFirstDayOfWeekOverride(std::nullopt); }
};

TEST_F(DateTimeExtensionsTest, ToYMIsMidnightOfTheFirstOfTheMonth) {
    const DateTime date(2024, 2, 29, 13, 45, 10, DateTimeKind::Utc);
    const DateTime first = DateTimeExtensions::ToYM(date);
    EXPECT_EQ(first, DateTime(2024, 2, 1, DateTimeKind::Utc));
    EXPECT_EQ(first.Kind(), DateTimeKind::Utc);
}

TEST_F(DateTimeExtensionsTest, NextWeekStartIsStrictlyLaterAndKeepsTheTimeOfDay) {
    // 2024-06-03 is a Monday.
    const DateTime monday(2024, 6, 3, 8, 30, 0);
    EXPECT_EQ(DateTimeExtensions::FirstDayOfWeekByCulture(), DayOfWeek::Sunday);
    // Six days on, to Sunday the 9th.
    EXPECT_EQ(DateTimeExtensions::GetWeekOfMonth(monday), DateTime(2024, 6, 9, 8, 30, 0));
    DateTimeExtensions::SetFirstDayOfWeekOverride(DayOfWeek::Monday);
    // The date is itself a first day of the week, so the result lies a full seven days later.
    EXPECT_EQ(DateTimeExtensions::GetWeekOfMonth(monday), DateTime(2024, 6, 10, 8, 30, 0));
    // 30 June is a Sunday, so one day is added and the month changes.
    EXPECT_EQ(DateTimeExtensions::GetWeekOfMonth(DateTime(2024, 6, 30)), DateTime(2024, 7, 1));
}

TEST(EnumExtensionsTest, RankFollowsTheNumberOfTopics) {
    using com::orvanta::quintavo::RankType;
    // Indexed by the number of topics, from 0 to 5.
    const RankType expected[] = {RankType::RANG_BRONZE, RankType::RANG_BRONZE, RankType::RANG_BRONZE,
                                 RankType::RANG_SILVER, RankType::RANG_GOLD,   RankType::RANG_GOLD};
    for (int topics = 0; topics < 6; ++topics)
        EXPECT_EQ(GetRankByTopics(topics), expected[topics]) << topics;
    EXPECT_EQ(GetRankByTopics(-1), RankType::RANG_BRONZE);
}

}  // namespace
}  // namespace Client::Tools::Extensions
