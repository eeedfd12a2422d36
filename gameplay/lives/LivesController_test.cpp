#include "gameplay/lives/LivesController.h"

#include <gtest/gtest.h>

#include "engine/testing/AppFixture.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Orvanta::Core::Lives {
namespace {

using RemoteConfig::CoreModuleRemoteKey;
using RemoteConfig::ModuleRemoteValues;
using RemoteConfig::RemoteConfigManager;
using RemoteConfig::RemoteConfigValue;

class LivesControllerTest : public engine::testing::AppFixture {
  protected:
    void Override(CoreModuleRemoteKey key, RemoteConfigValue::Value value) {
        ModuleRemoteValues::Defaults().insert_or_assign(
            key, std::make_shared<RemoteConfigValue>(std::move(value), "override"));
        RemoteConfigManager::RegisterValues(ModuleRemoteValues::Defaults());
    }
    // Up to the point where reads work; the fetch is still on its way.
    void StartRemoteConfiguration() {
        RemoteConfigManager::RegisterValues(ModuleRemoteValues::Defaults());
        FirebaseManagers::FirebaseManager::Initialize();
        RemoteConfigManager::Initialize();
        StepUntil([] { return RemoteConfigManager::IsInitialized(); });
    }
    void FinishFetch() {
        StepUntil([] { return RemoteConfigManager::FetchedAndActivated(); });
    }

    LivesController controller;
};

TEST_F(LivesControllerTest, InitializeReadsTheRemoteConfiguration) {
    Override(CoreModuleRemoteKey::lives_restore_time, 1800);
    StartRemoteConfiguration();
    controller.Initialize();
    EXPECT_TRUE(controller.IsEnabled());
    EXPECT_EQ(controller.MaxLives(), 5);
    EXPECT_EQ(controller.RestoreTime(), 1800);
    controller.Dispose();
}

TEST_F(LivesControllerTest, TheConfigurationIsReadAgainAfterTheFetchUntilDisposed) {
    Override(CoreModuleRemoteKey::lives_enable, 0);
    StartRemoteConfiguration();
    controller.Initialize();
    EXPECT_FALSE(controller.IsEnabled());
    EXPECT_EQ(controller.MaxLives(), 0);  // never enabled in this run

    Override(CoreModuleRemoteKey::lives_enable, 1);
    FinishFetch();
    EXPECT_TRUE(controller.IsEnabled());
    EXPECT_EQ(controller.MaxLives(), 5);

    controller.Dispose();
    Override(CoreModuleRemoteKey::lives_enable, 0);
    RemoteConfigManager::OnFetchComplete().Invoke(true);
    EXPECT_TRUE(controller.IsEnabled());
}

TEST_F(LivesControllerTest, AfterAnActivatedFetchNoFurtherFetchIsAwaited) {
    StartRemoteConfiguration();
    FinishFetch();
    controller.Initialize();
    Override(CoreModuleRemoteKey::lives_enable, 0);
    RemoteConfigManager::OnFetchComplete().Invoke(true);
    EXPECT_TRUE(controller.IsEnabled());
}

}  // namespace
}  // namespace Orvanta::Core::Lives
