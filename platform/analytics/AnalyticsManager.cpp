#include "platform/analytics/AnalyticsManager.h"

#include <utility>

#include "core/tools/SessionManager.h"
#include "engine/loop/App.h"
#include "platform/analytics/AnalyticsEventRecorder.h"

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

void AnalyticsManager::TermsAndPrivacyAction(std::string action) {
    EventParameters parameters;
    parameters.Add("session_id", Core::Tools::SessionManager::SessionID());
    parameters.Add("action", std::move(action));
    AnalyticsEventRecorder::Send("terms_and_privacy_action", std::move(parameters));
}

}  // namespace Orvanta::Analytics
