/*
 * Runs the serviceless platform through repeated start-up and fetch calls, recording its events as
 * text, then reads one value of each kind.
 */
#include "platform/remoteconfig/MockupRemoteConfigPlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/AppFixture.h"

namespace Orvanta::RemoteConfig {
namespace {

using MockupRemoteConfigPlatformTest = engine::testing::AppFixture;

// Two Initialize calls and one FetchRemote set flags nine times, yet four events are expected:
// setting a flag that is already true raises nothing.
TEST_F(MockupRemoteConfigPlatformTest, InitialisesAndActivatesOnceAndReadsEveryValueAsItsDefault) {
    using Platform = ARemoteConfigPlatform;
    std::vector<std::string> events;
    auto follow = [&](engine::Event<bool>& event, std::string name) {
        // The name is captured by copy because the parameter of follow is gone by the time an
        // event is raised.
        event.Add([&events, name](bool value) { events.push_back(name + (value ? " 1" : " 0")); });
    };
    follow(Platform::OnInitializeComplete(), "initialized");
    follow(Platform::OnSetDefaultValues(), "defaults");
    follow(Platform::OnCacheActivate(), "cache");
    follow(Platform::OnFetchComplete(), "fetched");

    MockupRemoteConfigPlatform platform;
    // Rejects the -1 that count has as its default. The getter offers that same -1 as the remote
    // value, so the read is refused and falls back to -1 again.
    auto notNegative = [](const RemoteConfigValue& value) { return value.GetRemoteLong() >= 0; };
    platform.RegisterValues(
        RemoteDefaults{{"count", std::make_shared<RemoteConfigValue>(-1, "x", notNegative)},
                       {"rate", std::make_shared<RemoteConfigValue>(0.5f, "x")},
                       {"name", std::make_shared<RemoteConfigValue>(std::string("a"), "x")},
                       {"on", std::make_shared<RemoteConfigValue>(true, "x")}});
    platform.Initialize();
    platform.FetchRemote();
    platform.Initialize();

    EXPECT_EQ(events, (std::vector<std::string>{"initialized 1", "defaults 1", "cache 1", "fetched 1"}));
    EXPECT_TRUE(Platform::FetchedAndActivated());
    EXPECT_EQ(platform.GetInt("count", false), -1)
        << "its default fails the validator: the default all the same";
    EXPECT_FLOAT_EQ(platform.GetFloat("rate", false), 0.5f);
    EXPECT_EQ(platform.GetString("name", false), "a");
    EXPECT_TRUE(platform.GetBool("on", false));
    EXPECT_EQ(platform.Values().at("name")->Key(), "name");
}

}  // namespace
}  // namespace Orvanta::RemoteConfig
