#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdks/plugins/Activity.h"

namespace sdks::plugins {

// The maker's local-notification plug-in, native class "io.orvanta.push.PushManager" (static methods that
// take the current activity). On the desktop notifications are logged and kept as scheduled; none is shown.
// Main thread only.
class PushManager {
  public:
    static void Initialize(const Activity& activity);
    // Creates the plug-in's notification channel.
    static void CreateChanel(const Activity& activity);
    // Schedules notification `id` (replacing one with that id) `delaySeconds` from now, at once when not
    // positive. It repeats every `repeatIntervalSeconds` when that is above 0, until `endRepeatSeconds` from
    // now (-1: without end). Tapping it opens `activityClassName` with `link`. `silent` drops its sound,
    // `largeIcon` names a picture (none: the application's icon), `autoCancel` removes it once tapped and
    // `channelId` names a channel (none: the plug-in's own).
    static void FireNotification(const Activity& activity, const std::string& title,
                                 const std::string& message, std::int64_t delaySeconds, std::int32_t id,
                                 const std::optional<std::string>& group,
                                 const std::string& activityClassName, bool silent,
                                 const std::optional<std::string>& largeIcon, bool autoCancel,
                                 std::int64_t repeatIntervalSeconds, std::int64_t endRepeatSeconds,
                                 const std::string& link, const std::optional<std::string>& channelId);
    static void CancelNotification(const Activity& activity, std::int32_t id);
    static void CancelRepeatingNotification(const Activity& activity, std::int32_t id);
    static void ClearAllNotifications(const Activity& activity);
    // Whether the user lets the application show notifications.
    static bool IsNotificationEnabled(const Activity& activity);
    static void DeleteNotificationChannel(const Activity& activity, const std::string& channelId);
};

}  // namespace sdks::plugins
