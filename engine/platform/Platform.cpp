/*
 * Gathers the desktop's facts and service implementations into one Platform. The initialisers
 * follow the struct's member order, and links, left out here, takes its default.
 */
#include "engine/platform/Platform.h"

namespace engine {

Platform DesktopPlatform(ApplicationInfo application, ScreenInfo screen) {
    // Must come before the return, which moves application and its identifier away.
    DeviceInfo device = ReadDesktopDeviceInfo(application.identifier);
    return Platform{std::move(application),
                    std::move(device),
                    screen,
                    std::make_shared<DesktopNetworkStatus>(),
                    std::make_shared<DesktopUrlOpener>(),
                    std::make_shared<LoggingShareSheet>(),
                    std::make_shared<LoggedAlertDialogs>(),
                    std::make_shared<DesktopDeviceStatus>(),
                    std::make_shared<DesktopNotificationPermission>()};
}

}  // namespace engine
