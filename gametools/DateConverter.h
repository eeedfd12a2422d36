#pragma once

#include <google/protobuf/timestamp.pb.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace Client::Tools {

// Conversions between Unix milliseconds, "yyyy-MM-dd" day texts, dates and Protocol Buffers time stamps, as
// the content documents and the saved content use them. Dates are in UTC unless said otherwise.
class DateConverter {
  public:
    static constexpr const char* DAY_FORMAT = "yyyy-MM-dd";

    // The UTC date that many milliseconds after 1970-01-01 00:00 UTC; engine::ArgumentError outside the
    // date range.
    static engine::DateTime FromLongToDateTime(std::int64_t milliseconds);
    static google::protobuf::Timestamp FromLongToTimestamp(std::int64_t milliseconds);
    // Midnight (UTC) of the day the text names; any text that is not exactly such a day gives
    // DateTime::MinValue, which has no kind.
    static engine::DateTime FromStringYYYYMMDDToDateTime(std::string_view text);
    // The time stamp of that date. Only UTC dates convert, so an unreadable text throws
    // engine::ArgumentError.
    static google::protobuf::Timestamp FromStringYYYYMMDDToTimestamp(std::string_view text);
    // The date's day as "yyyy-MM-dd"; the empty text when it cannot be written.
    static std::string FromDateTimeToStringYYYYMMDD(engine::DateTime date);
};

}  // namespace Client::Tools
