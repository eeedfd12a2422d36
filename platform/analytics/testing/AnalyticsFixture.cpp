/*
 * Gives tests the steps to bring up remote config and analytics, plus builders for ad data and
 * platform settings. Both start methods run the app frame by frame through StepsUntil until the
 * manager reports that it is ready.
 */
#include "platform/analytics/testing/AnalyticsFixture.h"

#include <utility>

#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "sdks/firebase/RemoteConfigControl.h"

namespace Orvanta::Analytics::testing {

void AnalyticsFixture::StartRemoteConfig(std::map<std::string, std::string> serviceValues) {
    // Set ahead of initialization, so the values are in place before the wait for the fetch
    // begins.
    sdks::firebase::RemoteConfigControl::Current().SetServiceValues(std::move(serviceValues));
    RemoteConfig::RemoteConfigManager::RegisterValues(RemoteConfig::ModuleRemoteValues::Defaults());
    FirebaseManagers::FirebaseManager::Initialize();
    RemoteConfig::RemoteConfigManager::Initialize();
    StepsUntil([] { return RemoteConfig::RemoteConfigManager::FetchedAndActivated(); });
}

void AnalyticsFixture::StartAnalytics(AnalyticsParameters parameters, bool wait) {
    recording.Install();
    AnalyticsManager::PreInitialize(std::move(parameters));
    AnalyticsManager::Initialize();
    // Without the wait, initialization may still be pending on return, and the test steps the
    // frames itself.
    if (wait)
        StepsUntil([] { return AnalyticsManager::IsInitialized(); });
}

Ads::AdInfo AnalyticsFixture::Ad(std::string platform, double revenue) {
    Ads::AdInfo::Fields fields;
    fields.Platform = std::move(platform);
    fields.Revenue = revenue;
    return Ads::AdInfo(std::move(fields));
}

AnalyticsParameters AnalyticsFixture::Platforms(AnalyticPlatforms all, AnalyticPlatforms main) {
    AnalyticsParameters parameters;
    parameters.AllAnalyticsPlatforms = all;
    parameters.MainAnalyticsPlatforms = main;
    return parameters;
}

}  // namespace Orvanta::Analytics::testing

namespace Orvanta::Analytics::testing {

void AnalyticsFixture::StepsUntil(const std::function<bool()>& condition) {
    // The condition is checked before each step, so one that already holds costs no frame.
    for (int frame = 0; frame < 600 && !condition(); ++frame)
        Step();
    // Checked once more so that success on the 600th step counts. A failed ASSERT_TRUE returns
    // from this function only, and the caller carries on.
    ASSERT_TRUE(condition()) << "not reached within 600 frames";
}

}  // namespace Orvanta::Analytics::testing
