/*
 * Grants each request by running the callback before Request returns, so callers must be ready for
 * the answer by then.
 */
#include "engine/platform/NotificationPermission.h"

#include "engine/log/Log.h"

namespace engine {

void DesktopNotificationPermission::Request(std::function<void(PermissionAnswer)> onAnswer) {
    Log::Info("[Platform] The notification permission is held on the desktop: granted");
    onAnswer(PermissionAnswer::Granted);
}

}  // namespace engine
