#pragma once

#include <cstdint>
#include <string>

#include "engine/event/Event.h"
#include "platform/notifications/Notification.h"
#include "sdks/plugins/Activity.h"

namespace Orvanta::Notifications {

// Schedules, cancels and clears local notifications through the maker's notification plug-in, and asks for
// the permission to post them where the system wants one (Android 13, API level 33, and later).
//
// Until Initialize has made the plug-in's channel, SendNotification and CancelID do nothing. Initialize asks
// for the permission only when the device's API level is above 32, the question was neither asked nor
// answered on an earlier run, and the permission is not held; the manager then stays uninitialised until the
// player grants it. An answer is stored ("local_notification_permission_answered"), so a later run makes the
// channel at once and leaves the rest to the system. The one manager belongs to the current App; main
// thread only.
class NotificationsManager {
  public:
    static constexpr const char* kDefaultScheme = "zizaruderav";
    static constexpr const char* kPermissionAskedKey = "local_notification_permission_asked";
    static constexpr const char* kPermissionAnsweredKey = "local_notification_permission_answered";

    // The one manager; making it starts the plug-in with the current activity.
    static NotificationsManager& Instance();

    // The link scheme of the game's notifications and deep links; kDefaultScheme until Initialize sets it.
    static const std::string& Scheme();
    static void SetScheme(std::string scheme);

    // Sets the scheme, then makes the channel at once or after the permission is granted (see above).
    void Initialize(std::string scheme);
    bool IsInitialized() const { return _isInited; }
    // Raised with the answer once a permission request is answered.
    engine::Event<bool>& OnPermission() { return _onPermission; }

    // Hands the notification to the plug-in: its delay, repetition, end of repetition and link.
    void SendNotification(const Notification& notification);
    // Cancels notification `id`, the repeating kind when repeat is true.
    void CancelID(std::int32_t id, bool repeat);
    // Removes every notification, also before Initialize.
    void ClearAll();
    // Whether the system lets the game show notifications.
    bool IsNotificationsAllowed();
    void DeleteNotificationChannel(const std::string& channelId);

    static bool IsPermissionAsked();
    static bool IsPermissionAnswered();

    NotificationsManager();

  private:
    void CreateChannel();
    void OnPermissionResult(bool granted);

    sdks::plugins::Activity _playerActivityContext;
    engine::Event<bool> _onPermission;
    bool _isInited = false;
};

}  // namespace Orvanta::Notifications
