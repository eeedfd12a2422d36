#include "platform/analytics/AnalyticsManager.h"

#include <utility>

#include "engine/loop/App.h"

namespace Orvanta::Analytics {
namespace {

struct ManagerState {
    std::optional<AnalyticsParameters> parameters;
    UninstallTrackingPushTokenRequestMode pushTokenRequestMode = UninstallTrackingPushTokenRequestMode::Automatic;
    bool initializeStarted = false;
};

ManagerState& State() {
    return engine::App::Current().Local<ManagerState>();
}

}  // namespace

void AnalyticsManager::PreInitialize(AnalyticsParameters parameters) {
    State().parameters = std::move(parameters);
}

void AnalyticsManager::SetUninstallTrackingPushTokenRequestMode(UninstallTrackingPushTokenRequestMode mode) {
    State().pushTokenRequestMode = mode;
}

void AnalyticsManager::Initialize() {
    State().initializeStarted = true;
}

const std::optional<AnalyticsParameters>& AnalyticsManager::Parameters() {
    return State().parameters;
}

UninstallTrackingPushTokenRequestMode AnalyticsManager::PushTokenRequestMode() {
    return State().pushTokenRequestMode;
}

bool AnalyticsManager::IsInitializeStarted() {
    return State().initializeStarted;
}

}  // namespace Orvanta::Analytics
