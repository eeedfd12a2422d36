/*
 * Pins down the date helpers at their edges: times before the epoch, the Sunday that ends a week,
 * the irregular ordinals and the change of local date between zones. The Unix, week and ordinal
 * tests work on fixed dates, while the IsToday test needs the fixture's clock and sets the zone
 * itself.
 */
#include "core/tools/DateTimeExtensions.h"

#include <gtest/gtest.h>

#include "engine/errors/Errors.h"
#include "engine/testing/AppFixture.h"
#include "engine/time/WallTime.h"

namespace Orvanta::Core::Tools::Extensions {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

TEST(UnixTimeTest, CountsMillisecondsFromTheEpochAsUtc) {
    const DateTime epoch = UnixTimeStampToDateTime(0);
    EXPECT_EQ(epoch, DateTime(1970, 1, 1));
    // The kind needs its own check, as the comparison above is with a date built without one.
    EXPECT_EQ(epoch.Kind(), DateTimeKind::Utc);
    const DateTime second = UnixTimeStampToDateTime(1000);
    EXPECT_EQ(second, DateTime(1970, 1, 1, 0, 0, 1));
    EXPECT_EQ(Timestamp(second), 1000);
    EXPECT_EQ(Timestamp(UnixTimeStampToDateTime(-1500)), -1500);
    // That many milliseconds is about 292 million years, which must be refused and not wrap
    // around.
    EXPECT_THROW(UnixTimeStampToDateTime(INT64_MAX), engine::ArgumentError);
}

TEST(UnixTimeTest, UsesTheTicksAloneAndTruncatesTowardZero) {
    // Half a second before the epoch gives 0 and one and a half gives -1; rounding down would give
    // -1 and -2.
    EXPECT_EQ(TotalSeconds(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc)), 0);
    EXPECT_EQ(TotalSeconds(DateTime(1969, 12, 31, 23, 59, 58, 500, DateTimeKind::Utc)), -1);
    EXPECT_EQ(Timestamp(DateTime(1970, 1, 1, 0, 0, 0, 1, DateTimeKind::Local)), 1);
    const DateTime utc(2026, 3, 4, 5, 6, 7, DateTimeKind::Utc);
    EXPECT_EQ(TotalSecondsAbort(TotalSeconds(utc)), utc);
    EXPECT_EQ(TotalSecondsAbort(TotalSeconds(utc)).Kind(), DateTimeKind::Utc);
}

TEST(WeekTest, WeeksRunFromMondayToSunday) {
    // 2026-03-08 is a Sunday.
    const DateTime sunday(2026, 3, 8, 18, 30, 0, DateTimeKind::Local);
    const DateTime first = FirstDayOfWeek(sunday);
    EXPECT_EQ(first, DateTime(2026, 3, 2, 18, 30, 0));
    EXPECT_EQ(first.Kind(), DateTimeKind::Local);

    const DateTime monday(2026, 3, 2, 9, 15, 0);
    EXPECT_EQ(FirstDayOfWeek(monday), monday);
    // From Wednesday the 4th back to Monday the 2nd, then seven days on to the 9th.
    EXPECT_EQ(LastDayOfWeek(DateTime(2026, 3, 4, 12, 0, 0)), DateTime(2026, 3, 9, 12, 0, 0));
    EXPECT_EQ(LastDayOfWeek(sunday), DateTime(2026, 3, 9, 18, 30, 0));
}

TEST(OrdinalNumberTest, GivesEnglishSuffixes) {
    const std::map<int, const char*> expected{{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                              {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
                                              {22, "22nd"}, {23, "23rd"}, {30, "30th"}, {31, "31st"}};
    for (const auto& [day, text] : expected)
        EXPECT_EQ(ToOrdinalNumber(DateTime(2026, 1, day)), text) << day;
}

class IsTodayTest : public engine::testing::AppFixture {};

TEST_F(IsTodayTest, ComparesWithTheLocalDateAsItIs) {
    // The manual clock starts at 2026-01-01 00:00 UTC; at +3 the local date is the same day at 03:00.
    engine::ScopedWallTime zone(engine::TimeZone::Fixed(engine::TimeSpan(3, 0, 0)));
    EXPECT_TRUE(IsToday(DateTime(2026, 1, 1, 0, 0, 0)));
    // Converted to +3 this would already be 2 January, so the check fails if the kind is taken
    // into account.
    EXPECT_TRUE(IsToday(DateTime(2026, 1, 1, 23, 59, 59, DateTimeKind::Utc)));
    EXPECT_FALSE(IsToday(DateTime(2025, 12, 31, 23, 59, 59, DateTimeKind::Local)));

    engine::ScopedWallTime west(engine::TimeZone::Fixed(engine::TimeSpan(-5, 0, 0)));
    // At -5 the same instant is 19:00 on 31 December, so that date is now today.
    EXPECT_TRUE(IsToday(DateTime(2025, 12, 31)));
    EXPECT_TRUE(IsToday(DateTime::Now()));
}

}  // namespace
}  // namespace Orvanta::Core::Tools::Extensions
