#include "engine/time/TimestampConversion.h"

#include "engine/errors/Errors.h"

namespace engine {
namespace {

constexpr std::int64_t NanosecondsPerTick = 100;
constexpr std::int64_t UnixEpochTicks = DateTime::UnixEpoch.Ticks();
constexpr std::int64_t MinSeconds = -UnixEpochTicks / TimeSpan::TicksPerSecond;
constexpr std::int64_t MaxSeconds = (DateTime::MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;

std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

google::protobuf::Timestamp ToTimestamp(DateTime utc) {
    if (utc.Kind() != DateTimeKind::Utc) {
        throw ArgumentError("Only a UTC DateTime converts to a Timestamp");
    }
    const std::int64_t sinceEpoch = utc.Ticks() - UnixEpochTicks;
    const std::int64_t seconds = FloorDivide(sinceEpoch, TimeSpan::TicksPerSecond);
    google::protobuf::Timestamp timestamp;
    timestamp.set_seconds(seconds);
    timestamp.set_nanos(
        static_cast<std::int32_t>((sinceEpoch - seconds * TimeSpan::TicksPerSecond) * NanosecondsPerTick));
    return timestamp;
}

DateTime FromTimestamp(const google::protobuf::Timestamp& timestamp) {
    if (timestamp.nanos() < 0 || timestamp.nanos() > 999'999'999 || timestamp.seconds() < MinSeconds ||
        timestamp.seconds() > MaxSeconds) {
        throw ArgumentError("Timestamp out of the DateTime range");
    }
    return DateTime(UnixEpochTicks + timestamp.seconds() * TimeSpan::TicksPerSecond +
                        timestamp.nanos() / NanosecondsPerTick,
                    DateTimeKind::Utc);
}

}  // namespace engine
