/*
 * Checks the ads defaults as built, and then how fetched values replace them or are refused. The
 * fixture feeds values to the Firebase control, registers the defaults and steps the app until the
 * fetch is active, after which the tests read through RemoteConfigManager.
 */
#include "ads/AdsRemoteInfo.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/testing/AppFixture.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "sdks/firebase/RemoteConfigControl.h"

namespace Orvanta::Ads {
namespace {

using RemoteConfig::RemoteConfigManager;

class AdsRemoteInfoTest : public engine::testing::AppFixture {
  protected:
    // The ads module's defaults registered, then a fetch of the values activated.
    void Fetch(std::map<std::string, std::string> values) {
        // The service values are set before anything is initialized, so the fetch finds them, and
        // the defaults are registered before RemoteConfigManager starts.
        sdks::firebase::RemoteConfigControl::Current().SetServiceValues(std::move(values));
        RemoteConfigManager::RegisterValues(AdsRemoteInfo::Defaults());
        FirebaseManagers::FirebaseManager::Initialize();
        RemoteConfigManager::Initialize();
        StepUntil([] { return RemoteConfigManager::FetchedAndActivated(); });
    }
};

TEST_F(AdsRemoteInfoTest, EveryKeyHasItsDefaultInTheModulesOrder) {
    const auto& defaults = AdsRemoteInfo::Defaults();
    ASSERT_EQ(defaults.size(), 14u);
    // The enum begins with ad_mediators_rules, so this shows that the table keeps the order of
    // adding, not the numeric order.
    EXPECT_EQ(defaults.begin()->first, AdsRemoteKey::crosspromo_on);
    // The name comes from kNames by index, so a shift in that array before this position would
    // show up here.
    EXPECT_EQ(defaults.at(AdsRemoteKey::inter_start)->Key(), "inter_start");
    EXPECT_EQ(defaults.at(AdsRemoteKey::inter_delay)->GetInt(true), 90);
    EXPECT_EQ(defaults.at(AdsRemoteKey::ads_expire_reward_timeout)->GetInt(true), 3600);
    EXPECT_EQ(defaults.at(AdsRemoteKey::ad_inter_placements_off)->GetString(true), "");
}

TEST_F(AdsRemoteInfoTest, AFetchedValueThatFailsItsCheckKeepsTheDefault) {
    // Mixes refused and accepted values: "[1, 2]" is valid JSON but no map, and "-5" is below the
    // limit of 0, while "0" sits exactly on it.
    Fetch({{"ad_mediators_rules", "[1, 2]"},
           {"inter_delay", "-5"},
           {"inter_start", "0"},
           {"banner_start", ""},
           {"ad_inter_placements_off", "a,,b"}});
    EXPECT_EQ(RemoteConfigManager::GetString(AdsRemoteKey::ad_mediators_rules),
              R"({ "ironSource": "ironsource", "Applovin": "max", "default": "max" })");
    EXPECT_EQ(RemoteConfigManager::GetInt(AdsRemoteKey::inter_delay), 90);
    EXPECT_EQ(RemoteConfigManager::GetInt(AdsRemoteKey::inter_start), 0) << "0 is allowed";
    EXPECT_EQ(RemoteConfigManager::GetInt(AdsRemoteKey::banner_start), 1) << "no key takes an empty text";
    EXPECT_EQ(RemoteConfigManager::GetString(AdsRemoteKey::ad_inter_placements_off), "a,,b");
}

}  // namespace
}  // namespace Orvanta::Ads
