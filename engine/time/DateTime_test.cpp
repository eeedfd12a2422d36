/*
 * Checks DateTime's calendar arithmetic, range limits, zone conversions, packed 64-bit form and
 * Unix time against fixed values. Comparisons ignore the kind, so tests that care about it compare
 * Kind() separately. Conversions take a zone as an argument or use the one installed by
 * ScopedWallTime, which also supplies the clock for Now, UtcNow and Today and puts back the
 * previous state when it goes out of scope.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include "engine/errors/Errors.h"
#include "engine/time/WallTime.h"

namespace engine {
namespace {

// Ticks from 0001-01-01 to midnight on 5 March 2024: 738,949 days of 864,000,000,000 ticks.
constexpr std::int64_t March5th2024 = 638451936000000000;

TEST(DateTimeTest, TicksAndPartsOfAKnownDate) {
    const DateTime date(2024, 3, 5, 13, 45, 30, 250, DateTimeKind::Utc);
    EXPECT_EQ(DateTime(2024, 3, 5).Ticks(), March5th2024);
    EXPECT_EQ(date.Ticks(), March5th2024 + TimeSpan(0, 13, 45, 30, 250).Ticks());
    EXPECT_EQ(date.Year(), 2024);
    EXPECT_EQ(date.Month(), 3);
    EXPECT_EQ(date.Day(), 5);
    EXPECT_EQ(date.Hour(), 13);
    EXPECT_EQ(date.Minute(), 45);
    EXPECT_EQ(date.Second(), 30);
    EXPECT_EQ(date.Millisecond(), 250);
    // 31 days of January, 29 of February in a leap year, and 5 of March make 65.
    EXPECT_EQ(date.DayOfYear(), 65);
    EXPECT_EQ(date.DayOfWeek(), DayOfWeek::Tuesday);
    EXPECT_EQ(date.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(date.Date(), DateTime(2024, 3, 5));
    EXPECT_EQ(date.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::UnixEpoch, DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::MinValue.DayOfWeek(), DayOfWeek::Monday);
    // The constructor goes no finer than a millisecond, which is 10,000 ticks, so the last tick of
    // the year 9999 is reached by adding 9,999.
    EXPECT_EQ(DateTime::MaxValue,
              DateTime(9999, 12, 31, 23, 59, 59, 999, DateTimeKind::Unspecified).AddTicks(9999));
}

TEST(DateTimeTest, RejectsValuesOutsideTheCalendar) {
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentError);
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentError);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), ArgumentError);
    // A single integer is a tick count, and ticks start at zero.
    EXPECT_THROW(DateTime(-1), ArgumentError);
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), ArgumentError);
    EXPECT_THROW(DateTime::MinValue.AddDays(-1), ArgumentError);
    EXPECT_THROW(DateTime::MinValue.AddMonths(-1), ArgumentError);
}

// The month moves first and the day is then cut to the length of the new month, with the time of
// day kept. 31 January 2024 plus one month gives 29 February. Going back 13 months from January
// 2024 crosses two year ends and lands in December 2022.
TEST(DateTimeTest, AddMonthsClampsTheDay) {
    struct Case {
        DateTime from;
        int months;
        DateTime expected;
    };
    const Case cases[] = {
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 12, 15), 1, DateTime(2025, 1, 15)},
        {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
        {DateTime(2024, 2, 29), 12, DateTime(2025, 2, 28)},
        {DateTime(2024, 5, 31, 18, 30, 0), 1, DateTime(2024, 6, 30, 18, 30, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.AddMonths(c.months), c.expected)
            << c.from.ToString("yyyy-MM-dd") << " + " << c.months;
    }
}

TEST(DateTimeTest, DaysInMonthFollowsGregorianLeapYears) {
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    // A century year is a leap year only when 400 divides it, so 1900 has 28 days in February and
    // 2000 has 29.
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_THROW(DateTime::DaysInMonth(2023, 13), ArgumentError);
}

TEST(DateTimeTest, ArithmeticKeepsTheKindAndIgnoresItInComparisons) {
    const DateTime local(2024, 3, 5, 23, 0, 0, DateTimeKind::Local);
    // One and a half days are 36 hours: 23:00 on the 5th becomes 11:00 on the 7th.
    const DateTime next = local.AddDays(1.5);
    EXPECT_EQ(next, DateTime(2024, 3, 7, 11, 0, 0));
    EXPECT_EQ(next.Kind(), DateTimeKind::Local);
    EXPECT_EQ(next - local, TimeSpan::FromHours(36));
    EXPECT_EQ(DateTime(2024, 3, 5, DateTimeKind::Utc), DateTime(2024, 3, 5, DateTimeKind::Local));
    EXPECT_LT(DateTime(2024, 3, 5), DateTime(2024, 3, 6));
    // 0.00000015 seconds are 1.5 ticks, and the half tick is dropped.
    EXPECT_EQ(local.AddSeconds(0.00000015).Ticks(),
              local.Ticks() + 1);  // kept to the tick, not the millisecond
}

TEST(DateTimeTest, LocalAndUniversalConversionsFollowTheZoneRules) {
    const TimeZone berlin = TimeZone::FromId("Europe/Berlin");
    struct Case {
        DateTime utc;
        DateTime local;
    };
    // Berlin is one hour ahead of UTC in January and two in July, so the pair covers both standard
    // and summer time.
    const Case cases[] = {
        {DateTime(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc),
         DateTime(2024, 1, 15, 13, 0, 0, DateTimeKind::Local)},
        {DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc),
         DateTime(2024, 7, 1, 14, 0, 0, DateTimeKind::Local)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.utc.ToLocalTime(berlin), c.local);
        EXPECT_EQ(c.utc.ToLocalTime(berlin).Kind(), DateTimeKind::Local);
        EXPECT_EQ(c.local.ToUniversalTime(berlin), c.utc);
        EXPECT_EQ(c.local.ToUniversalTime(berlin).Kind(), DateTimeKind::Utc);
    }
    // 02:30 never happens on the spring change and happens twice on the autumn one: both read as standard
    // time.
    EXPECT_EQ(DateTime(2024, 3, 31, 2, 30, 0, DateTimeKind::Local).ToUniversalTime(berlin),
              DateTime(2024, 3, 31, 1, 30, 0));
    // Standard time is UTC+1, so 02:30 gives 01:30 UTC. Summer time would have given 00:30.
    EXPECT_EQ(DateTime(2024, 10, 27, 2, 30, 0, DateTimeKind::Local).ToUniversalTime(berlin),
              DateTime(2024, 10, 27, 1, 30, 0));
    // A value already of the target kind is left alone, and results are clamped to the range.
    const DateTime utc(2024, 1, 1, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToUniversalTime(berlin).Ticks(), utc.Ticks());
    // Moving three hours back from the first tick, or forward from the last, would leave the
    // range, so each end is returned instead of an exception.
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime(TimeZone::Fixed(TimeSpan(3, 0, 0))), DateTime::MinValue);
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime(TimeZone::Fixed(TimeSpan(3, 0, 0))), DateTime::MaxValue);
}

// The packed form keeps ticks in the low 62 bits and the kind in the top two. Unspecified leaves
// both clear, Utc sets bit 62, and Local sets the sign bit and stores the UTC ticks, which is why
// packing needs a zone.
TEST(DateTimeTest, PackedFormRoundTripsEveryKind) {
    const TimeZone plusThree = TimeZone::Fixed(TimeSpan(3, 0, 0));
    const DateTime utc(2024, 3, 5, 10, 0, 0, DateTimeKind::Utc);
    const DateTime unspecified(2024, 3, 5, 10, 0, 0);
    const DateTime local(2024, 3, 5, 10, 0, 0, DateTimeKind::Local);

    EXPECT_EQ(utc.ToBinary(plusThree), utc.Ticks() | (std::int64_t{1} << 62));
    EXPECT_EQ(unspecified.ToBinary(plusThree), unspecified.Ticks());
    EXPECT_LT(local.ToBinary(plusThree), 0);
    // The mask strips the kind bits. What remains is 07:00 UTC, three hours before the local
    // 10:00.
    EXPECT_EQ(local.ToBinary(plusThree) & ((std::int64_t{1} << 62) - 1), local.AddHours(-3).Ticks());

    for (const DateTime& value : {utc, unspecified, local, DateTime::MinValue, DateTime::MaxValue}) {
        const DateTime back = DateTime::FromBinary(value.ToBinary(plusThree), plusThree);
        // Ticks and kind are compared separately because equality would miss a lost kind.
        EXPECT_EQ(back.Ticks(), value.Ticks());
        EXPECT_EQ(back.Kind(), value.Kind());
    }
    // A local value is the same instant when read in another zone.
    const DateTime inBerlin =
        DateTime::FromBinary(local.ToBinary(plusThree), TimeZone::FromId("Europe/Berlin"));
    // 10:00 at +03:00 is 07:00 UTC, which is 08:00 in Berlin in early March.
    EXPECT_EQ(inBerlin, DateTime(2024, 3, 5, 8, 0, 0));
    EXPECT_EQ(inBerlin.Kind(), DateTimeKind::Local);
    // Local times whose UTC instant lies before year 1 wrap round and still read back.
    const DateTime early(1, 1, 1, 1, 0, 0, DateTimeKind::Local);
    // 01:00 on the first day at +03:00 is two hours before tick zero. The negative count wraps
    // within the 62 bits, and reading must undo that instead of rejecting it.
    EXPECT_EQ(DateTime::FromBinary(early.ToBinary(plusThree), plusThree), early);
}

TEST(DateTimeTest, PackedFormRejectsTicksBeyondTheRange) {
    // MaxTicks + 1 still fits in 62 bits, so unpacking has to check the range itself, with the Utc
    // bit as well as without it.
    EXPECT_THROW(DateTime::FromBinary(DateTime::MaxTicks + 1, TimeZone::Utc()), ArgumentError);
    EXPECT_THROW(DateTime::FromBinary((std::int64_t{1} << 62) | (DateTime::MaxTicks + 1), TimeZone::Utc()),
                 ArgumentError);
}

TEST(DateTimeTest, UnixTimeIsUtcAndRoundsDown) {
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(0), DateTime::UnixEpoch);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1000), DateTime(1970, 1, 1, 0, 0, 1));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1709596800), DateTime(2024, 3, 5));
    EXPECT_EQ(DateTime(2024, 3, 5, DateTimeKind::Utc).ToUnixTimeMilliseconds(), 1709596800000);
    // Half a second before the epoch is -0.5 seconds. Rounding down gives -1, where cutting
    // towards zero would give 0.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeSeconds(), -1);
    // This is the first second of the year 10000, one past the last that DateTime can hold.
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(253402300800), ArgumentError);

    // ToUnixTimeSeconds takes no zone, so a Local value is converted with the installed one: 02:00
    // at +02:00 is midnight UTC.
    ScopedWallTime zone(TimeZone::Fixed(TimeSpan(2, 0, 0)));
    EXPECT_EQ(DateTime(2024, 3, 5, 2, 0, 0, DateTimeKind::Local).ToUnixTimeSeconds(), 1709596800);
}

TEST(DateTimeTest, NowAndTodayReadTheInstalledClockAndZone) {
    // 22:30 UTC is 01:30 the next day at +03:00, so the UTC and local dates differ and a mix-up of
    // the two would show.
    auto clock =
        std::make_shared<ManualWallClock>(DateTime(2024, 3, 5, 22, 30, 0, DateTimeKind::Utc).ToTimePoint());
    {
        ScopedWallTime wallTime(clock, TimeZone::Fixed(TimeSpan(3, 0, 0)));
        EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 5, 22, 30, 0));
        EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
        EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 6, 1, 30, 0));
        EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);

        // Local midnight in the +03:00 zone is 21:00 UTC of the day before.
        const DateTime today = DateTime::Today();
        // Midnight on 6 March, one day of ticks after March5th2024.
        EXPECT_EQ(today.Ticks(), 638452800000000000);
        EXPECT_EQ(today.Kind(), DateTimeKind::Local);
        EXPECT_EQ(today.ToUniversalTime(), DateTime(2024, 3, 5, 21, 0, 0));

        // The scope shares this clock object, so advancing it here changes what Now returns.
        clock->Advance(std::chrono::hours(1));
        EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 6, 2, 30, 0));
        {
            // Replaces the zone but keeps the outer clock, so the advanced 23:30 shows without the
            // three hours. The next check after the block sees +03:00 again.
            ScopedWallTime utc(TimeZone::Utc());
            EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 5, 23, 30, 0));
        }
        EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 6, 2, 30, 0));
    }
    // The outer scope has ended, so the manual clock must no longer be installed.
    EXPECT_NE(WallTime::Clock(), clock);
}

TEST(DateTimeTest, TimePointsConvertBothWays) {
    const DateTime value(2024, 3, 5, 10, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromTimePoint(value.ToTimePoint()), value);
    EXPECT_EQ(DateTime::FromTimePoint(std::chrono::system_clock::time_point{}), DateTime::UnixEpoch);
    // Where system_clock counts nanoseconds in 64 bits, as in libstdc++, time points end in the
    // year 2262, so the year 9999 does not fit.
    EXPECT_THROW(DateTime::MaxValue.ToTimePoint(), ArgumentError);
}

}  // namespace
}  // namespace engine
