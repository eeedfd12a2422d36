#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"

namespace Orvanta::Notifications {

// One local notification: when it fires, its texts, how it repeats, and the link that opens the game when the
// player taps it.
class Notification {
  public:
    enum class EnumTimeType : std::int32_t {
        Seconds = 0,
        Minutes = 1,
        Hours = 2,
        Days = 3,
        Weeks = 4,
        Months = 5
    };
    enum class EnumInterruptionLevel : std::int32_t {
        Passive = 0,
        Active = 1,
        TimeSensitive = 2,
        Critical = 3
    };

    std::int32_t Id = 0;  // cancels it
    std::optional<std::string> Group;
    std::optional<std::map<std::string, std::string>> Data;  // the link's query pairs
    std::string Host = "notification";                       // the link's host: the deep link's type
    std::string Title = "Insert title";
    std::string Message = "Insert message";
    std::optional<EnumTimeType> RepeatIntervalType;  // none: it does not repeat
    std::int32_t RepeatInterval = 0;                 // units between repetitions
    std::optional<engine::DateTime> EndRepeatTime;
    EnumInterruptionLevel InterruptionLevel = EnumInterruptionLevel::TimeSensitive;
    engine::DateTime TargetTime = engine::DateTime::MinValue;  // the first firing, local time

    // Whole seconds (cut towards zero) from now until TargetTime; negative once it has passed.
    std::int64_t GetDelay() const;
    // The seconds between repetitions: 0 without a repeat type and for Months, else RepeatInterval units
    // (a week is 7 days).
    std::int64_t GetRepeatTimeSpan() const;
    // The seconds from now until repetition ends; -1 without an end.
    std::int64_t GetEndRepeat() const;
    // Scheme "://" Host, then "?" and the Data pairs as key=value joined by "&", in the map's order. Keys and
    // values are percent-encoded, so a value holding "&", "=" or a space reads back as it was.
    std::string Uri() const;
    // The log form: fire time, title, message, the repetition when there is one, and the link.
    std::string ToString() const;
    // A notification with the same values and its own Data.
    Notification Clone() const { return *this; }
};

const char* ToString(Notification::EnumTimeType type);

}  // namespace Orvanta::Notifications
