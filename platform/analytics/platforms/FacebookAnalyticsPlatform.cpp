/*
 * Starts the Facebook SDK and passes events on to it. Initialize and ManualInitialize share
 * InitFB, so both use ActivateApp as the activation step. Readiness is read from the SDK and not
 * kept here.
 */
#include "platform/analytics/platforms/FacebookAnalyticsPlatform.h"

#include "engine/tasks/Await.h"
#include "platform/analytics/AnalyticsTools.h"
#include "sdks/facebook/Facebook.h"

namespace Orvanta::Analytics {

using sdks::facebook::Facebook;

namespace {

void ActivateApp() {
    Facebook::ActivateApp();
    Facebook::SetAutoLogAppEventsEnabled(true);
}

}  // namespace

void FacebookAnalyticsPlatform::InjectFrom(engine::di::IObjectResolver& resolver) {
    _coreConfig = resolver.Resolve<Interfaces::IAnalyticsPlatformsConfig>();
}

bool FacebookAnalyticsPlatform::IsInitialized() const {
    return Facebook::IsInitialized();
}

engine::Task<> FacebookAnalyticsPlatform::Initialize(std::function<void()> onInitCallback) {
    // Only a resolved configuration that answers false skips the start; a null one counts as
    // consent.
    if (!_coreConfig || _coreConfig->FacebookAutoInitialization()) {
        InitFB();
        // This waits one frame, not for the SDK to finish starting, so the callback may run while
        // IsInitialized is still false.
        co_await engine::NextFrame();
    }
    onInitCallback();
}

void FacebookAnalyticsPlatform::ManualInitialize() {
    InitFB();
}

void FacebookAnalyticsPlatform::InitFB() {
    if (Facebook::IsInitialized())
        ActivateApp();
    else
        Facebook::Init(&ActivateApp);
}

void FacebookAnalyticsPlatform::LogEvent(std::string_view eventKey, EventParameters& parameters) {
    Facebook::LogAppEvent(eventKey, std::nullopt, Tools::ToSdkParameters(parameters));
}

}  // namespace Orvanta::Analytics
