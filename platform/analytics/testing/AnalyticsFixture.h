#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/testing/RestartFixture.h"
#include "platform/analytics/AdInfo.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/analytics/testing/RecordingAnalyticsPlatform.h"

namespace Orvanta::Analytics::testing {

// A run of the game's analytics over recording platforms: the remote configuration with the core keys and
// the service values a test gives, then the manager started as the start-up starts it. Restart keeps the
// data folder; each run starts afresh.
class AnalyticsFixture : public engine::testing::RestartFixture {
  protected:
    // Registers the core keys, fetches and activates the service's values.
    void StartRemoteConfig(std::map<std::string, std::string> serviceValues = {});
    static AnalyticsParameters Platforms(AnalyticPlatforms all = AnalyticPlatforms::Firebase |
                                                                 AnalyticPlatforms::Adjust,
                                         AnalyticPlatforms main = AnalyticPlatforms::Firebase);
    // PreInitialize with the parameters (their platform sets by default Firebase | Adjust), then Initialize;
    // with `wait`, steps until the manager is initialised.
    void StartAnalytics(AnalyticsParameters parameters = Platforms(), bool wait = true);
    // An ad of the mediation platform with the revenue.
    static Ads::AdInfo Ad(std::string platform, double revenue);

    // Steps frames (without waiting for other threads: the stand-ins answer on the main thread) until the
    // condition holds; fails the test after 600 frames.
    void StepsUntil(const std::function<bool()>& condition);

    RecordingPlatforms recording;
};

}  // namespace Orvanta::Analytics::testing
