/*
 * Runs the two analytics stages directly, without a loader, and reads the result back from the
 * static AnalyticsManager and the engine analytics control. The first test expects a finished task
 * straight from LoadAsync; the second needs one Step of the fixture to finish it.
 */
#include "modules/core/stages/AnalyticsStages.h"

#include <gtest/gtest.h>

#include "engine/testing/AppFixture.h"
#include "platform/analytics/AnalyticsManager.h"
#include "sdks/engineanalytics/EngineAnalyticsControl.h"

namespace OrvantaModules::Loading {
namespace {

using Orvanta::Analytics::AnalyticPlatforms;
using Orvanta::Analytics::AnalyticsManager;
using Orvanta::Analytics::AnalyticsParametersProvider;
using Orvanta::Analytics::UninstallTrackingPushTokenRequestMode;

using AnalyticsStagesTest = engine::testing::AppFixture;

// One pass for each value of the flag, with a new configuration, provider and stage, so of these
// only the static manager carries over from one pass to the next.
TEST_F(AnalyticsStagesTest, ThePushTokenModeFollowsTheConfiguration) {
    const struct {
        bool autoRequest;
        UninstallTrackingPushTokenRequestMode mode;
    } cases[] = {
        {true, UninstallTrackingPushTokenRequestMode::Automatic},
        {false, UninstallTrackingPushTokenRequestMode::Manual},
    };
    for (const auto& c : cases) {
        // The other mode first, so that the stage has to set it.
        AnalyticsManager::SetUninstallTrackingPushTokenRequestMode(
            c.autoRequest ? UninstallTrackingPushTokenRequestMode::Manual
                          : UninstallTrackingPushTokenRequestMode::Automatic);
        auto config = std::make_shared<::Modules::Core::CoreConfig>();
        config->AutoRequestUninstallTrackingPushToken = c.autoRequest;
        auto provider = std::make_shared<AnalyticsParametersProvider>();
        Orvanta::Analytics::AnalyticsParameters parameters;
        parameters.MainAnalyticsPlatforms = AnalyticPlatforms::Adjust;
        provider->SetParameters(std::move(parameters));
        PreInitializeAnalyticsManagerLoadingStage stage(provider, config);

        EXPECT_TRUE(stage.LoadAsync({}).IsCompletedSuccessfully());
        EXPECT_EQ(AnalyticsManager::PushTokenRequestMode(), c.mode) << "auto request " << c.autoRequest;
        // Stops the test here if there are no parameters, because the next check dereferences the
        // optional.
        ASSERT_TRUE(AnalyticsManager::Parameters().has_value());
        EXPECT_EQ(AnalyticsManager::Parameters()->MainAnalyticsPlatforms, AnalyticPlatforms::Adjust)
            << "the game's parameters were handed over";
    }
}

TEST_F(AnalyticsStagesTest, TheStartStageStartsThePlatformsAndTheEngineAnalyticsAndTakesOneFrame) {
    InitializeAnalyticsManagerLoadingStage stage;
    auto task = stage.LoadAsync({});
    // Both must hold before any Step, which shows that the starts happen ahead of the stage's wait
    // for a frame.
    EXPECT_TRUE(AnalyticsManager::IsInitializeStarted());
    EXPECT_TRUE(sdks::engineanalytics::EngineAnalyticsControl::Current().Resumed());
    EXPECT_FALSE(task.IsCompleted());
    Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace OrvantaModules::Loading
