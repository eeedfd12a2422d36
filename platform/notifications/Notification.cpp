/*
 * Turns a notification's times into second counts, its data into a link and the whole into a
 * readable text. Delays are measured from the moment of the call, so GetDelay and GetEndRepeat
 * give smaller values the later they are asked. ToString builds on Uri, which takes the scheme
 * from NotificationsManager.
 */
#include "platform/notifications/Notification.h"

#include "engine/net/UrlEscape.h"
#include "engine/time/TimeSpan.h"
#include "platform/notifications/NotificationsManager.h"

namespace Orvanta::Notifications {
namespace {

std::int64_t WholeSecondsFromNow(engine::DateTime time) {
    // Both sides are in UTC before the subtraction. The division drops the fraction towards zero:
    // 90.9 seconds ahead gives 90, and a time already past gives a negative count or 0.
    return (time.ToUniversalTime() - engine::DateTime::UtcNow()).Ticks() / engine::TimeSpan::TicksPerSecond;
}

constexpr const char* kTimeFormat = "yyyy:MM:dd HH:mm";

}  // namespace

const char* ToString(Notification::EnumTimeType type) {
    switch (type) {
        case Notification::EnumTimeType::Seconds:
            return "Seconds";
        case Notification::EnumTimeType::Minutes:
            return "Minutes";
        case Notification::EnumTimeType::Hours:
            return "Hours";
        case Notification::EnumTimeType::Days:
            return "Days";
        case Notification::EnumTimeType::Weeks:
            return "Weeks";
        case Notification::EnumTimeType::Months:
            return "Months";
    }
    return "Unknown";
}

std::int64_t Notification::GetDelay() const {
    return WholeSecondsFromNow(TargetTime);
}

std::int64_t Notification::GetRepeatTimeSpan() const {
    if (!RepeatIntervalType)
        return 0;
    constexpr std::int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
    std::int64_t unit = 0;
    switch (*RepeatIntervalType) {
        case EnumTimeType::Seconds:
            unit = 1;
            break;
        case EnumTimeType::Minutes:
            unit = kMinute;
            break;
        case EnumTimeType::Hours:
            unit = kHour;
            break;
        case EnumTimeType::Days:
            unit = kDay;
            break;
        case EnumTimeType::Weeks:
            unit = 7 * kDay;
            break;
        case EnumTimeType::Months:
            // A month has no fixed length in seconds; the result is 0, the same as without
            // repetition.
            unit = 0;
            break;
    }
    // The unit is 64 bits wide, and so is the product: 2 weeks give 2 * 604800 = 1209600 seconds.
    return RepeatInterval * unit;
}

std::int64_t Notification::GetEndRepeat() const {
    return EndRepeatTime ? WholeSecondsFromNow(*EndRepeatTime) : -1;
}

std::string Notification::Uri() const {
    std::string uri = NotificationsManager::Scheme() + "://" + Host;
    if (!Data)
        return uri;
    uri += '?';
    bool first = true;
    for (const auto& [key, value] : *Data) {
        if (!first)
            uri += '&';
        first = false;
        // Escaping keeps a '&' or '=' inside a key or value from being read as a separator.
        uri += engine::net::EscapeUrlPercent(key) + '=' + engine::net::EscapeUrlPercent(value);
    }
    return uri;
}

std::string Notification::ToString() const {
    std::string text = "[Notification] Fire time : " + TargetTime.ToString(kTimeFormat) +
                       "; Title : " + Title + "; Message : " + Message + "\n";
    // The namespace is spelled out below because the member ToString hides the free function.
    if (RepeatIntervalType)
        text += "Repetition : " + std::to_string(RepeatInterval) + " " +
                Notifications::ToString(*RepeatIntervalType) + "; End repeat: " +
                (EndRepeatTime ? EndRepeatTime->ToString(kTimeFormat) : std::string("none")) + "\n";
    return text + "Uri : " + Uri();
}

}  // namespace Orvanta::Notifications
