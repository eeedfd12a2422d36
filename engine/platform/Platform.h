#pragma once

#include <memory>

#include "engine/platform/AlertDialogs.h"
#include "engine/platform/AppLinks.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/DeviceStatus.h"
#include "engine/platform/NetworkStatus.h"
#include "engine/platform/NotificationPermission.h"
#include "engine/platform/ScreenInfo.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

// Everything the engine knows of and can ask from the device, in one place for the App to own and hand out.
struct Platform {
    ApplicationInfo application;
    DeviceInfo device;
    ScreenInfo screen;
    std::shared_ptr<INetworkStatus> network;
    std::shared_ptr<IUrlOpener> urlOpener;
    std::shared_ptr<IShareSheet> shareSheet;
    std::shared_ptr<IAlertDialogs> alerts;
    std::shared_ptr<IDeviceStatus> deviceStatus;
    std::shared_ptr<INotificationPermission> notificationPermission;
    std::shared_ptr<AppLinks> links = std::make_shared<AppLinks>();
};

// This machine's facts and services; the screen is the window's, which the caller knows.
Platform DesktopPlatform(ApplicationInfo application, ScreenInfo screen);

}  // namespace engine
