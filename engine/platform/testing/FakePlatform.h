#pragma once

#include <memory>

#include "engine/platform/Platform.h"
#include "engine/platform/testing/FakeDeviceStatus.h"
#include "engine/platform/testing/FakeNetworkStatus.h"
#include "engine/platform/testing/RecordingPlatformServices.h"
#include "engine/platform/testing/ScriptedNotificationPermission.h"

namespace engine {

// A platform for tests: an English phone with fixed facts, whose services are fakes the test can reach.
struct FakePlatform {
    FakePlatform();

    std::shared_ptr<FakeNetworkStatus> network = std::make_shared<FakeNetworkStatus>();
    std::shared_ptr<RecordingUrlOpener> urlOpener = std::make_shared<RecordingUrlOpener>();
    std::shared_ptr<RecordingShareSheet> shareSheet = std::make_shared<RecordingShareSheet>();
    std::shared_ptr<LoggedAlertDialogs> alerts = std::make_shared<LoggedAlertDialogs>();
    std::shared_ptr<FakeDeviceStatus> deviceStatus = std::make_shared<FakeDeviceStatus>();
    std::shared_ptr<ScriptedNotificationPermission> notificationPermission =
        std::make_shared<ScriptedNotificationPermission>();
    // Holds the fakes above; its facts may be changed freely.
    Platform platform;
};

}  // namespace engine
