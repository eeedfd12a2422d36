#include "engine/time/TimestampConversion.h"

#include <gtest/gtest.h>

#include "engine/errors/Errors.h"

namespace engine {
namespace {

google::protobuf::Timestamp MakeTimestamp(std::int64_t seconds, std::int32_t nanos) {
    google::protobuf::Timestamp timestamp;
    timestamp.set_seconds(seconds);
    timestamp.set_nanos(nanos);
    return timestamp;
}

TEST(TimestampConversionTest, UtcValuesRoundTrip) {
    const DateTime value = DateTime(2024, 3, 5, 10, 0, 0, DateTimeKind::Utc).AddTicks(1234567);
    const google::protobuf::Timestamp timestamp = ToTimestamp(value);
    EXPECT_EQ(timestamp.seconds(), 1709632800);
    EXPECT_EQ(timestamp.nanos(), 123456700);
    EXPECT_EQ(FromTimestamp(timestamp), value);
    EXPECT_EQ(FromTimestamp(timestamp).Kind(), DateTimeKind::Utc);

    // Before 1970 the nanoseconds stay positive.
    const google::protobuf::Timestamp early =
        ToTimestamp(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc));
    EXPECT_EQ(early.seconds(), -1);
    EXPECT_EQ(early.nanos(), 500'000'000);
    EXPECT_EQ(ToTimestamp(DateTime::SpecifyKind(DateTime::MinValue, DateTimeKind::Utc)).seconds(),
              -62135596800);
}

TEST(TimestampConversionTest, CutsNanosecondsToTicks) {
    EXPECT_EQ(FromTimestamp(MakeTimestamp(0, 199)).Ticks(), DateTime::UnixEpoch.Ticks() + 1);
}

TEST(TimestampConversionTest, RejectsOtherKindsAndInvalidTimestamps) {
    EXPECT_THROW(ToTimestamp(DateTime(2024, 3, 5)), ArgumentError);
    EXPECT_THROW(ToTimestamp(DateTime(2024, 3, 5, DateTimeKind::Local)), ArgumentError);
    EXPECT_THROW(FromTimestamp(MakeTimestamp(0, -1)), ArgumentError);
    EXPECT_THROW(FromTimestamp(MakeTimestamp(0, 1'000'000'000)), ArgumentError);
    EXPECT_THROW(FromTimestamp(MakeTimestamp(253402300800, 0)), ArgumentError);
}

}  // namespace
}  // namespace engine
