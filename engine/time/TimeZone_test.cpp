#include "engine/time/TimeZone.h"

#include <gtest/gtest.h>

#include "engine/errors/Errors.h"
#include "engine/time/DateTime.h"

namespace engine {
namespace {

TEST(TimeZoneTest, FixedAndDatabaseZones) {
    const std::int64_t summer = DateTime(2024, 7, 1).Ticks();
    const std::int64_t winter = DateTime(2024, 1, 1).Ticks();

    const TimeZone minusFiveThirty = TimeZone::Fixed(-TimeSpan(5, 30, 0));
    EXPECT_EQ(minusFiveThirty.Id(), "UTC-05:30");
    EXPECT_EQ(minusFiveThirty.OffsetAtUtc(summer), -TimeSpan(5, 30, 0));

    const TimeZone newYork = TimeZone::FromId("America/New_York");
    EXPECT_EQ(newYork.Id(), "America/New_York");
    EXPECT_EQ(newYork.OffsetAtUtc(winter), -TimeSpan(5, 0, 0));
    EXPECT_EQ(newYork.OffsetAtUtc(summer), -TimeSpan(4, 0, 0));
    EXPECT_EQ(TimeZone::FromId("Europe/Istanbul").OffsetAtLocal(winter), TimeSpan(3, 0, 0));
    EXPECT_EQ(TimeZone::Utc().OffsetAtUtc(summer), TimeSpan::Zero);
}

TEST(TimeZoneTest, RejectsUnknownZonesAndOffsetsOfADayOrMore) {
    EXPECT_THROW(TimeZone::FromId("Mars/Olympus_Mons"), ArgumentError);
    EXPECT_THROW(TimeZone::Fixed(TimeSpan(24, 0, 0)), ArgumentError);
}

}  // namespace
}  // namespace engine
