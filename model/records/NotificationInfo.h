#pragma once

#include <cstdint>
#include <string>

#include "engine/time/DateTime.h"
#include "model/records/NotificationId.h"

namespace Client::Scripts::Data::Notifications {

// One local notification as the notification planner schedules it. TNotification is the notification
// module's record of it, which lives in a later layer than the model; this record's text form is that
// record's (its ToString()).
template <class TNotification>
struct NotificationInfo {
    int32_t Id = 0;
    ::Client::Scripts::Data::Notifications::NotificationId NotificationId{};
    engine::DateTime Time;  // local
    engine::DateTime Date;  // Time's date, at 00:00
    TNotification Notification;

    std::string ToString() const { return Notification.ToString(); }
};

}  // namespace Client::Scripts::Data::Notifications
