#include "gameplay/lives/LivesController.h"

#include <gtest/gtest.h>

#include "engine/testing/AppFixture.h"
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
    }
    void StartRemoteConfiguration() {
        RemoteConfigManager::RegisterValues(ModuleRemoteValues::Defaults());
        RemoteConfigManager::Initialize();
    }
};

TEST_F(LivesControllerTest, InitializeReadsTheRemoteConfiguration) {
    Override(CoreModuleRemoteKey::lives_restore_time, 1800);
    StartRemoteConfiguration();
    LivesController controller;
    controller.Initialize();
    EXPECT_TRUE(controller.IsEnabled());
    EXPECT_EQ(controller.MaxLives(), 5);
    EXPECT_EQ(controller.RestoreTime(), 1800);
    controller.Dispose();
}

TEST_F(LivesControllerTest, DisabledLivesKeepNoMaximumAndFetchesAreReadAgain) {
    Override(CoreModuleRemoteKey::lives_enable, 0);
    StartRemoteConfiguration();
    LivesController controller;
    controller.Initialize();
    EXPECT_FALSE(controller.IsEnabled());
    EXPECT_EQ(controller.MaxLives(), 0);

    Override(CoreModuleRemoteKey::lives_enable, 1);
    RemoteConfigManager::RegisterValues(ModuleRemoteValues::Defaults());
    RemoteConfigManager::OnFetchComplete().Invoke(false);  // read again whatever the outcome
    EXPECT_TRUE(controller.IsEnabled());
    EXPECT_EQ(controller.MaxLives(), 5);

    controller.Dispose();
    Override(CoreModuleRemoteKey::lives_enable, 0);
    RemoteConfigManager::RegisterValues(ModuleRemoteValues::Defaults());
    RemoteConfigManager::OnFetchComplete().Invoke(true);
    EXPECT_TRUE(controller.IsEnabled());  // disposed: no longer following
}

}  // namespace
}  // namespace Orvanta::Core::Lives
