#include "app/analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/testing/RestartFixture.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/analytics/testing/AcceptedEvents.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Client::Analytics {
namespace {

using Orvanta::RemoteConfig::RemoteConfigManager;
using Orvanta::RemoteConfig::RemoteConfigValue;
using Orvanta::RemoteConfig::RemoteDefaults;
using sdks::firebase::LoggedEvent;

class AnalyticsManagerTest : public engine::testing::RestartFixture {
  protected:
    AnalyticsManagerTest() { StartRemoteConfiguration(); }

    // The milestone is 5 levels; the default parameters would add "user_kind".
    void StartRemoteConfiguration() {
        RemoteConfigManager::RegisterValues(
            RemoteDefaults{{"cpe_n_all", std::make_shared<RemoteConfigValue>(5, "test")}});
        Orvanta::FirebaseManagers::FirebaseManager::Initialize();
        RemoteConfigManager::Initialize();
        StepUntil([] { return RemoteConfigManager::IsInitialized(); });
        Orvanta::Analytics::AnalyticsParameters parameters = manager.GetParameters();
        parameters.DefaultParamsGetters = std::make_shared<Orvanta::Analytics::ParameterGetters>();
        parameters.DefaultParamsGetters->Add("user_kind", [] { return std::string("new"); });
        Orvanta::Analytics::AnalyticsManager::PreInitialize(parameters);
    }
    const std::vector<LoggedEvent>& Sent() const {
        return Orvanta::Analytics::testing::FirebaseEventsAccepted();
    }

    AnalyticsManager manager{std::make_shared<Modules::Core::CoreConfig>()};
};

// The gameplays ask after every won level; only the level that reaches the milestone is reported, once per
// installation, with none of the default parameters.
TEST_F(AnalyticsManagerTest, TheCompletedLevelsMilestoneIsSentOnceWhenTheCountReachesIt) {
    for (const int count : {1, 4, 6})
        manager.SendCPEnAll(count);
    EXPECT_TRUE(Sent().empty());

    manager.SendCPEnAll(5);
    manager.SendCPEnAll(5);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], (LoggedEvent{"cpe_n_all", {{"triggering_level", std::int64_t{5}}}}));

    Restart();
    StartRemoteConfiguration();
    manager.SendCPEnAll(5);
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace Client::Analytics
