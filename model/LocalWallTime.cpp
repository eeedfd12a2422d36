/*
 * Moves date-times to and from stamps by replacing only their kind, so the calendar reading stays
 * the same in both directions.
 */
#include "model/LocalWallTime.h"

#include "engine/time/TimestampConversion.h"

namespace com::orvanta::quintavo {

engine::DateTime TimestampToLocalWallTime(const google::protobuf::Timestamp* timestamp) {
    if (timestamp == nullptr) {
        return engine::DateTime::MinValue;
    }
    return engine::DateTime::SpecifyKind(engine::FromTimestamp(*timestamp), engine::DateTimeKind::Local);
}

google::protobuf::Timestamp LocalDateTimeToTimestamp(engine::DateTime localTime) {
    // The kind is replaced before the conversion, so a local value is not shifted by the zone's
    // offset.
    return engine::ToTimestamp(engine::DateTime::SpecifyKind(localTime, engine::DateTimeKind::Utc));
}

}  // namespace com::orvanta::quintavo
