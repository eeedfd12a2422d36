#pragma once

#include <google/protobuf/timestamp.pb.h>

#include "engine/time/DateTime.h"

namespace engine {

// google.protobuf.Timestamp ↔ DateTime. Only UTC values convert to a Timestamp (ArgumentError for the
// other kinds, which name no instant by themselves); a Timestamp becomes a UTC value, its nanoseconds cut to
// whole ticks, and one outside the DateTime range or with nanoseconds outside 0..999999999 throws
// ArgumentError.
google::protobuf::Timestamp ToTimestamp(DateTime utc);
DateTime FromTimestamp(const google::protobuf::Timestamp& timestamp);

}  // namespace engine
