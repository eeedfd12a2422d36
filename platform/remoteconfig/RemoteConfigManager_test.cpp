#include "platform/remoteconfig/RemoteConfigManager.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/errors/Errors.h"
#include "engine/testing/AppFixture.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "sdks/firebase/RemoteConfigControl.h"

namespace Orvanta::RemoteConfig {
namespace {

class RemoteConfigManagerTest : public engine::testing::AppFixture {
  protected:
    static std::shared_ptr<RemoteConfigValue> Value(RemoteConfigValue::Value value) {
        return std::make_shared<RemoteConfigValue>(std::move(value), "unset");
    }

    // The start-up's calls: Firebase first, then the remote configuration.
    void Start() {
        FirebaseManagers::FirebaseManager::Initialize();
        RemoteConfigManager::Initialize();
    }

    sdks::firebase::RemoteConfigControl& service = sdks::firebase::RemoteConfigControl::Current();
};

TEST_F(RemoteConfigManagerTest, ReadsFailUntilFirebaseIsUpNamingTheKey) {
    RemoteConfigManager::RegisterValues(RemoteDefaults{{"level", Value(3)}});
    Start();
    EXPECT_FALSE(RemoteConfigManager::IsInitialized());
    try {
        RemoteConfigManager::GetInt("level");
        FAIL() << "no error";
    } catch (const engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "[RemoteConfigManager] Not initialized on try get int by key level");
    }
    StepUntil([] { return RemoteConfigManager::IsInitialized(); });
    EXPECT_EQ(RemoteConfigManager::GetInt("level"), 3);
}

TEST_F(RemoteConfigManagerTest, RemoteValuesCountOnceTheFetchIsActivated) {
    service.SetServiceValues({{"count", "7"}, {"name", ""}, {"word", "abc"}, {"on", "true"}});
    RemoteConfigManager::RegisterValues(RemoteDefaults{{"count", Value(1)},
                                                       {"name", Value(std::string("default"))},
                                                       {"word", Value(2)},
                                                       {"on", Value(false)}});
    std::vector<std::string> events;
    RemoteConfigManager::OnInitializeComplete().Add([&](bool success) {
        events.push_back("initialized " + std::to_string(success) + " count " +
                         std::to_string(RemoteConfigManager::GetInt("count")));
    });
    RemoteConfigManager::OnFetchComplete().Add([&](bool success) {
        events.push_back("fetched " + std::to_string(success) + " count " +
                         std::to_string(RemoteConfigManager::GetInt("count")));
    });
    Start();
    StepUntil([] { return RemoteConfigManager::FetchedAndActivated(); });

    EXPECT_EQ(events, (std::vector<std::string>{"initialized 1 count 1", "fetched 1 count 7"}));
    EXPECT_EQ(RemoteConfigManager::GetInt("count", true), 1);
    EXPECT_EQ(RemoteConfigManager::GetString("name"),
              "default");                               // an empty remote text needs an empty default
    EXPECT_EQ(RemoteConfigManager::GetInt("word"), 2);  // not a number
    EXPECT_TRUE(RemoteConfigManager::GetBool("on"));
    EXPECT_THROW(RemoteConfigManager::GetInt("unknown"), engine::ArgumentError);
}

TEST_F(RemoteConfigManagerTest, AnEmptyFetchedTextCountsOnlyWhereTheKeyMayBeEmpty) {
    struct Case {
        const char* key;
        std::string defaultText;
        bool canBeEmpty;
        std::string expected;
    };
    const Case cases[] = {
        {"plain", "default", false, "default"},
        {"flagged", "default", true, ""},
        {"emptyDefault", "", false, ""},
    };
    RemoteDefaults defaults;
    std::map<std::string, std::string> fetched;
    for (const Case& c : cases) {
        defaults.Add(c.key, std::make_shared<RemoteConfigValue>(c.defaultText, "unset", c.canBeEmpty));
        fetched[c.key] = "";
    }
    service.SetServiceValues(fetched);
    RemoteConfigManager::RegisterValues(defaults);
    Start();
    StepUntil([] { return RemoteConfigManager::FetchedAndActivated(); });

    for (const Case& c : cases) {
        EXPECT_EQ(RemoteConfigManager::GetString(c.key), c.expected) << c.key;
        EXPECT_EQ(RemoteConfigManager::GetString(c.key, true), c.defaultText) << c.key;
    }
}

TEST_F(RemoteConfigManagerTest, AFailedFetchKeepsTheDefaultsAndReportsNothing) {
    service.SetServiceValues({{"count", "7"}});
    service.Fetch().Fail("offline");
    RemoteConfigManager::RegisterValues(RemoteDefaults{{"count", Value(1)}});
    bool fetched = false;
    RemoteConfigManager::OnFetchComplete().Add([&](bool) { fetched = true; });
    Start();
    Steps(10);

    EXPECT_TRUE(RemoteConfigManager::IsInitialized());
    EXPECT_FALSE(fetched);
    EXPECT_EQ(RemoteConfigManager::GetInt("count"), 1);
}

TEST_F(RemoteConfigManagerTest, ALaterFetchActivatesTheServicesNewValuesAndAnEarlyOneIsIgnored) {
    RemoteConfigManager::RegisterValues(RemoteDefaults{{"count", Value(1)}});
    RemoteConfigManager::FetchRemote();
    EXPECT_EQ(service.Fetch().Calls(), 0);

    service.SetServiceValues({{"count", "7"}});
    std::vector<int> fetched;
    RemoteConfigManager::OnFetchComplete().Add(
        [&](bool) { fetched.push_back(RemoteConfigManager::GetInt("count")); });
    Start();
    StepUntil([&] { return fetched.size() == 1; });
    service.SetServiceValues({{"count", "9"}});
    RemoteConfigManager::FetchRemote();
    StepUntil([&] { return fetched.size() == 2; });

    EXPECT_EQ(fetched, (std::vector<int>{7, 9}));
    EXPECT_EQ(service.Fetch().Calls(), 2);
}

TEST_F(RemoteConfigManagerTest, TheLastRegistrationOfAKeyWinsAndTheCoreKeysAreTheirMemberNames) {
    auto second = Value(6);
    RemoteConfigManager::RegisterValues(ModuleRemoteValues::Defaults());
    RemoteConfigManager::RegisterValues(RemoteDefaults{{"max_lives", second}});
    Start();
    StepUntil([] { return RemoteConfigManager::FetchedAndActivated(); });

    EXPECT_EQ(RemoteConfigManager::GetInt(CoreModuleRemoteKey::max_lives), 6);
    EXPECT_EQ(second->Key(), "max_lives");
    EXPECT_EQ(RemoteConfigManager::GetInt("lives_restore_time"), 900);
    EXPECT_TRUE(RemoteConfigManager::GetBool(CoreModuleRemoteKey::lives_enable));  // integer 1
    EXPECT_FLOAT_EQ(RemoteConfigManager::GetFloat(CoreModuleRemoteKey::revenue_threshold), 0.0f);
    EXPECT_EQ(RemoteConfigManager::GetString(CoreModuleRemoteKey::ab_test_name), "");
    EXPECT_THROW(RemoteConfigManager::GetString(CoreModuleRemoteKey::max_lives),
                 engine::InvalidOperationError);
}

}  // namespace
}  // namespace Orvanta::RemoteConfig
