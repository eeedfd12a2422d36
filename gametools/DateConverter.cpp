/*
 * Converts through DateTime in each direction, so the time stamp versions add only a last step to
 * the date versions and share their range and kind rules.
 */
#include "gametools/DateConverter.h"

#include <exception>
#include <optional>

#include "engine/time/TimestampConversion.h"

namespace Client::Tools {

using engine::DateTime;

DateTime DateConverter::FromLongToDateTime(std::int64_t milliseconds) {
    return DateTime::FromUnixTimeMilliseconds(milliseconds);
}

google::protobuf::Timestamp DateConverter::FromLongToTimestamp(std::int64_t milliseconds) {
    return engine::ToTimestamp(FromLongToDateTime(milliseconds));
}

DateTime DateConverter::FromStringYYYYMMDDToDateTime(std::string_view text) {
    std::optional<DateTime> day = DateTime::ParseExact(text, DAY_FORMAT);
    if (!day)
        return DateTime::MinValue;
    // Relabels the parsed midnight as UTC without shifting it; the time stamp conversion accepts
    // only UTC dates.
    return DateTime::SpecifyKind(*day, engine::DateTimeKind::Utc);
}

google::protobuf::Timestamp DateConverter::FromStringYYYYMMDDToTimestamp(std::string_view text) {
    return engine::ToTimestamp(FromStringYYYYMMDDToDateTime(text));
}

std::string DateConverter::FromDateTimeToStringYYYYMMDD(DateTime date) {
    try {
        return date.ToString(DAY_FORMAT);
    } catch (const std::exception&) {
        // A failed conversion to text ends here as an empty string, so callers see no exception
        // from it.
        return {};
    }
}

}  // namespace Client::Tools
