#pragma once

#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/time/DateTime.h"
#include "model/records/NotificationId.h"

namespace Client::Scripts::Data::Notifications {

// One local notification a game service offers. Title and body are localisation keys; the time is local.
struct ClientNotification {
    NotificationId Id{};
    std::string Title;
    std::string Body;
    engine::DateTime NotificationTime;
    std::string NotificationKey;

    bool operator==(const ClientNotification&) const = default;
};

// A game service that offers local notifications of its own. The notification manager collects every source,
// plans what it offers and follows its two events: planning re-plans that source alone, cancelling withdraws
// its ids.
class IClientNotification {
  public:
    virtual ~IClientNotification() = default;

    // The scheduling rule the manager applies to the source's times.
    virtual std::string ScheduleType() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual std::vector<ClientNotification> GetNotifications() const = 0;
    virtual std::vector<NotificationId> GetNotificationIdsForCancel() const = 0;

    virtual engine::Event<IClientNotification&>& OnPlaningNotification() = 0;
    virtual engine::Event<IClientNotification&>& OnCancelNotification() = 0;
};

}  // namespace Client::Scripts::Data::Notifications
