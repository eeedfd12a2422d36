/*
 * Drives the Firebase stages frame by frame against a controllable Firebase app, whose dependency
 * check can be told to succeed late or to fail. StartServices runs the two stages at 300, and the
 * tests then step the frames and read the static managers. A test that sets the outcome of the
 * dependency check does so before StartServices, because that starts the check.
 */
#include "modules/core/stages/FirebaseStages.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"
#include "platform/firebase/CrashlyticsManager.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "sdks/firebase/FirebaseAppControl.h"

namespace OrvantaModules::Loading {
namespace {

using Orvanta::FirebaseManagers::FirebaseManager;
using Orvanta::RemoteConfig::RemoteConfigManager;
using Orvanta::RemoteConfig::RemoteConfigValue;
using sdks::firebase::FirebaseAppControl;

class FirebaseStagesTest : public engine::testing::AppFixture {
  protected:
    // The stages at 300 that start Firebase and the remote configuration, with the game's defaults.
    void StartServices(Orvanta::RemoteConfig::RemoteDefaults gameDefaults = {}) {
        auto provider = std::make_shared<Orvanta::Core::Loading::StartupParametersProvider>();
        Orvanta::Core::Loading::StartupParameters parameters;
        parameters.RemoteDefaults = std::move(gameDefaults);
        // The provider has to be filled before the remote configuration stage runs, which fails on
        // unset parameters.
        provider->SetParameters(std::move(parameters));
        // Each stage is a temporary; it can go at once because its task is already complete.
        ASSERT_TRUE(InitializeFirebaseLoadingStage().LoadAsync({}).IsCompletedSuccessfully());
        ASSERT_TRUE(InitializeRemoteConfigLoadingStage(provider).LoadAsync({}).IsCompletedSuccessfully());
    }
};

// The game's set has no lives_restore_time, so getting 900 for it shows that the second
// registration adds to the first instead of replacing the whole set.
TEST_F(FirebaseStagesTest, TheGameDefaultsAreRegisteredAfterTheCoreDefaultsAndWinForASharedKey) {
    Orvanta::RemoteConfig::RemoteDefaults gameDefaults;
    gameDefaults.Add("max_lives", std::make_shared<RemoteConfigValue>(9, "max_lives"));
    gameDefaults.Add("games_count_for_rate_us",
                     std::make_shared<RemoteConfigValue>(3, "games_count_for_rate_us"));
    StartServices(std::move(gameDefaults));
    Steps(5);
    ASSERT_TRUE(RemoteConfigManager::IsInitialized());

    EXPECT_EQ(RemoteConfigManager::GetInt("max_lives"), 9);
    EXPECT_EQ(RemoteConfigManager::GetInt("games_count_for_rate_us"), 3);
    EXPECT_EQ(RemoteConfigManager::GetInt("lives_restore_time"), 900) << "a core default the game left alone";
}

TEST_F(FirebaseStagesTest, TheWaitAt1200HoldsUntilFirebaseAndTheRemoteConfigurationAreBothInitialised) {
    FirebaseAppControl::Current().DependencyCheck().Succeed(sdks::Timing::AfterFrames(30));
    StartServices();
    WaitForeRemoteConfigInitializationLoadingStage stage;
    auto task = stage.LoadAsync({});
    // The check answers after 30 frames, so after 29 both Firebase and the wait must still be
    // open.
    Steps(29);
    EXPECT_FALSE(FirebaseManager::IsInitialized());
    EXPECT_FALSE(task.IsCompleted());

    // Allows up to 10 more frames instead of naming the exact one; in each, the task may not
    // complete ahead of either manager.
    for (int frame = 0; frame < 10 && !task.IsCompleted(); ++frame) {
        Step();
        if (!FirebaseManager::IsInitialized() || !RemoteConfigManager::IsInitialized()) {
            EXPECT_FALSE(task.IsCompleted());
        }
    }
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(FirebaseManager::IsInitialized());
    EXPECT_TRUE(RemoteConfigManager::IsInitialized());
}

TEST_F(FirebaseStagesTest, AFailedDependencyCheckStillCountsAsInitialisedForTheWait) {
    engine::ScopedLogCapture log;
    FirebaseAppControl::Current().DependencyCheck().Fail(sdks::firebase::DependencyStatus::OtherCause);
    StartServices();
    // The stage object is gone while its task still waits. LoadAsync uses no member, so the task
    // does not need it.
    auto task = WaitForeRemoteConfigInitializationLoadingStage().LoadAsync({});
    Steps(10);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // Initialised is not the same as usable: the wait has ended, yet IsFullReady stays false after
    // the failed check.
    EXPECT_FALSE(FirebaseManager::IsFullReady());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Could not resolve all Firebase dependencies: "));
}

TEST_F(FirebaseStagesTest, TheCrashReportingStageInitialisesItAndTakesOneFrame) {
    auto task = InitializeCrashlyticsLoadingStage().LoadAsync({});
    EXPECT_TRUE(Orvanta::Crashlytics::CrashlyticsManager::IsInitialized());
    EXPECT_FALSE(task.IsCompleted());
    Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace OrvantaModules::Loading
