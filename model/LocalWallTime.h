#pragma once

#include <google/protobuf/timestamp.pb.h>

#include "engine/time/DateTime.h"

namespace com::orvanta::quintavo {

// Time stamps that hold the device's local wall-clock reading written as if it were UTC (the leaderboard, the
// quiz times): the stored reading does not move when the device changes zone, and nothing is converted.

// The stored reading as a local date-time (2024-03-10 14:30 UTC reads as 14:30 local); DateTime::MinValue for
// an absent stamp. A stamp outside the DateTime range throws std::invalid_argument.
engine::DateTime TimestampToLocalWallTime(const google::protobuf::Timestamp* timestamp);
// The calendar reading of the value, whatever its kind, stored as that UTC instant, to the 100 ns tick.
google::protobuf::Timestamp LocalDateTimeToTimestamp(engine::DateTime localTime);

}  // namespace com::orvanta::quintavo
