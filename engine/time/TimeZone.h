#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace engine {

// A time zone: the offset of local time from UTC at any instant, with daylight-saving rules where the zone
// has them. Backed by ICU's copy of the time-zone database. Cheap to copy; immutable and safe to share
// between threads.
class TimeZone {
  public:
    static TimeZone Utc();
    // The zone this machine is set to (TZ or /etc/localtime), read when called.
    static TimeZone System();
    // A zone that is always `offset` ahead of UTC, without daylight saving.
    static TimeZone Fixed(TimeSpan offset);
    // A zone of the database by its identifier, such as "Europe/Istanbul"; throws ArgumentError for
    // an identifier the database does not know.
    static TimeZone FromId(std::string_view id);

    std::string Id() const;

    // The offset of local time at the UTC instant given in ticks since 0001-01-01.
    TimeSpan OffsetAtUtc(std::int64_t utcTicks) const;
    // The offset that applies to a local wall time in ticks since 0001-01-01. A wall time that occurs twice
    // or never, around a daylight-saving change, reads as standard time.
    TimeSpan OffsetAtLocal(std::int64_t localTicks) const;

  private:
    struct Rules;
    explicit TimeZone(std::shared_ptr<const Rules> rules);

    std::shared_ptr<const Rules> _rules;
};

}  // namespace engine
