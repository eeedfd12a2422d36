/*
 * Runs the override stage on the modules' real default tables and reads the results back from
 * them. The tests cover replaced values, keys that the stage does not touch, keys removed
 * beforehand and the JSON of the onboarding milestones.
 */
#include "app/loading/FirebaseModuleValuesOverrideStage.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/testing/AppFixture.h"

namespace Client::Loading {
namespace {

using Orvanta::RemoteConfig::CoreModuleRemoteKey;
using Orvanta::RemoteConfig::ModuleRemoteValues;

class FirebaseModuleValuesOverrideStageTest : public engine::testing::AppFixture {
  protected:
    // Anything a test removes from the tables has to go before this call, since the stage checks
    // for each key as it runs.
    void Run() {
        auto tokens = std::make_shared<OnboardingAttributionTokens>();
        // Sparse on purpose: 5 has both tokens, 1000 only the Google Play one and the other
        // milestones none, which covers full, partial and empty entries.
        tokens->GooglePlay = {{"5", "gp0005"}, {"1000", "gp1000"}};
        tokens->Ios = {{"5", "io0005"}};
        FirebaseModuleValuesOverrideStage stage(tokens);
        // The task must be complete at once, without a step of the app, as the stage awaits
        // nothing.
        ASSERT_TRUE(stage.LoadAsync({}).IsCompletedSuccessfully());
    }

    // Looks the key up with at, so a missing key throws and fails the test instead of adding an
    // empty entry.
    static const Orvanta::RemoteConfig::RemoteConfigValue& Core(CoreModuleRemoteKey key) {
        return *ModuleRemoteValues::Defaults().at(key);
    }
};

TEST_F(FirebaseModuleValuesOverrideStageTest, ReplacesTheCoreModulesDefaultsWithTheGames) {
    Run();
    EXPECT_EQ(Core(CoreModuleRemoteKey::vibration).GetInt(true), 0);
    EXPECT_FALSE(Core(CoreModuleRemoteKey::vibration).GetBool(true)) << "a switch read as whether it is 1";
    EXPECT_EQ(Core(CoreModuleRemoteKey::cpe_n_all).GetInt(true), 25);
    EXPECT_EQ(Core(CoreModuleRemoteKey::lives_restore_time).GetInt(true), 1800);
    EXPECT_EQ(Core(CoreModuleRemoteKey::lives_restore_time).Key(), "lives_restore_time");
    // The stage has no override for this key, so the core module's own 5 must remain.
    EXPECT_EQ(Core(CoreModuleRemoteKey::max_lives).GetInt(true), 5) << "other keys keep their defaults";
}

// The removed key is one of the middle overrides; the checks on vibration before it and the
// restore time after it show that a missing key stops neither.
TEST_F(FirebaseModuleValuesOverrideStageTest, AMissingKeyStaysMissingAndTheOthersStillApply) {
    ModuleRemoteValues::Defaults().erase(CoreModuleRemoteKey::cpe_n_all);
    Run();
    EXPECT_FALSE(ModuleRemoteValues::Defaults().contains(CoreModuleRemoteKey::cpe_n_all));
    EXPECT_EQ(Core(CoreModuleRemoteKey::vibration).GetInt(true), 0);
    EXPECT_EQ(Core(CoreModuleRemoteKey::lives_restore_time).GetInt(true), 1800);
}

TEST_F(FirebaseModuleValuesOverrideStageTest, TheAdsModulesDefaultsAreReplacedOnlyWhereItHasThem) {
    using Orvanta::Ads::AdsRemoteInfo;
    using Orvanta::Ads::AdsRemoteKey;
    AdsRemoteInfo::Defaults().erase(AdsRemoteKey::backfill_on);
    Run();
    EXPECT_FALSE(AdsRemoteInfo::Defaults().contains(AdsRemoteKey::backfill_on));
    EXPECT_EQ(AdsRemoteInfo::Defaults().at(AdsRemoteKey::crosspromo_on)->GetInt(true), 0);
    EXPECT_EQ(AdsRemoteInfo::Defaults().at(AdsRemoteKey::inter_start)->GetInt(true), 2);
    EXPECT_EQ(AdsRemoteInfo::Defaults().at(AdsRemoteKey::reward_inter_delay)->GetInt(true), 30);
    EXPECT_EQ(AdsRemoteInfo::Defaults().at(AdsRemoteKey::ad_inter_placements_off)->GetString(true),
              "settings_close,continue_game");
    // The stage names no override for this key, so the ads module's own value stays.
    EXPECT_EQ(AdsRemoteInfo::Defaults().at(AdsRemoteKey::inter_delay)->GetInt(true), 90) << "left as it was";
}

TEST_F(FirebaseModuleValuesOverrideStageTest, OnboardingEventsMapEachMilestoneToItsTokens) {
    Run();
    const std::string text = Core(CoreModuleRemoteKey::onboarding_game_end_events).GetString(true);
    // The text has to be compact, and a space anywhere would show that it is not.
    EXPECT_EQ(text.find(' '), std::string::npos) << text;
    // The raw prefix fixes the order of the milestones and of "gp" before "ios", which looking
    // values up by key would not show.
    EXPECT_TRUE(text.starts_with(
        R"({"1":{"gp":"","ios":""},"2":{"gp":"","ios":""},"5":{"gp":"gp0005","ios":"io0005"},)"))
        << text;
    auto events = engine::json::Parse(text);
    std::vector<std::string> counts;
    for (const auto& [count, tokens] : events.items())
        counts.push_back(count);
    // All 25 counts in numeric order, though the keys are strings.
    EXPECT_EQ(counts, (std::vector<std::string>{"1",   "2",   "5",   "10",  "15",  "20",  "25",  "30",  "40",
                                                "50",  "75",  "100", "150", "200", "250", "300", "350", "400",
                                                "450", "500", "600", "700", "800", "900", "1000"}));
    EXPECT_EQ(events["1000"]["gp"], "gp1000");
    EXPECT_EQ(events["1000"]["ios"], "") << "a token the setting lacks is sent empty";
}

}  // namespace
}  // namespace Client::Loading
