#include "platform/remoteconfig/RemoteConfigManager.h"

#include <gtest/gtest.h>

#include "engine/errors/Errors.h"
#include "engine/testing/AppFixture.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"

namespace Orvanta::RemoteConfig {
namespace {

using RemoteConfigManagerTest = engine::testing::AppFixture;

std::shared_ptr<RemoteConfigValue> Value(RemoteConfigValue::Value value) {
    return std::make_shared<RemoteConfigValue>(std::move(value), "unset");
}

TEST_F(RemoteConfigManagerTest, ReadsFailBeforeInitializationNamingTheKey) {
    RemoteConfigManager::RegisterValues(RemoteDefaults{{"level", Value(3)}});
    try {
        RemoteConfigManager::GetInt("level");
        FAIL() << "no error";
    } catch (const engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "[RemoteConfigManager] Not initialized on try get int by key level");
    }
    EXPECT_FALSE(RemoteConfigManager::IsInitialized());
}

TEST_F(RemoteConfigManagerTest, TheLastRegistrationOfAKeyWinsAndValuesTakeTheirKey) {
    auto first = Value(1), second = Value(2);
    RemoteConfigManager::RegisterValues(RemoteDefaults{{"count", first}});
    RemoteConfigManager::RegisterValues(RemoteDefaults{{"count", second}});
    bool reported = false;
    RemoteConfigManager::OnInitializeComplete().Add([&](bool success) { reported = success; });
    RemoteConfigManager::Initialize();

    EXPECT_TRUE(reported);
    EXPECT_EQ(RemoteConfigManager::GetInt("count"), 2);
    EXPECT_EQ(second->Key(), "count");
    EXPECT_FALSE(RemoteConfigManager::FetchedAndActivated());
    EXPECT_THROW(RemoteConfigManager::GetInt("unknown"), engine::ArgumentError);
}

TEST_F(RemoteConfigManagerTest, TheCoreDefaultsRegisterUnderTheirMemberNames) {
    RemoteConfigManager::RegisterValues(ModuleRemoteValues::Defaults());
    RemoteConfigManager::Initialize();

    EXPECT_EQ(RemoteConfigManager::GetInt(CoreModuleRemoteKey::max_lives), 5);
    EXPECT_EQ(RemoteConfigManager::GetInt("lives_restore_time"), 900);
    EXPECT_TRUE(RemoteConfigManager::GetBool(CoreModuleRemoteKey::lives_enable));  // integer 1
    EXPECT_FLOAT_EQ(RemoteConfigManager::GetFloat(CoreModuleRemoteKey::revenue_threshold), 0.0f);
    EXPECT_EQ(RemoteConfigManager::GetString(CoreModuleRemoteKey::ab_test_name), "");
    EXPECT_THROW(RemoteConfigManager::GetString(CoreModuleRemoteKey::max_lives), engine::InvalidOperationError);
}

}  // namespace
}  // namespace Orvanta::RemoteConfig
