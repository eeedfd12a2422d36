/*
 * Checks the switches against the raw preferences, and the prices against their unset value,
 * inside an app fixture.
 */
#include "ads/base/DevAdsData.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Ads::Base {
namespace {

class DevAdsDataTest : public engine::testing::AppFixture {};

TEST_F(DevAdsDataTest, ASwitchIsOnlyOnWhenItsPreferenceHoldsOneAndPricesStartUnset) {
    // The 2 pins the comparison with exactly 1: a plain non-zero check would satisfy 0 and 1 but
    // fail here.
    for (const auto& [stored, on] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}}) {
        engine::PlayerPrefs::SetInt("DevInterDisabled", stored);
        EXPECT_EQ(DevAdsData::DevInterDisabled(), on) << stored;
    }
    EXPECT_EQ(DevAdsData::InterstitialPriceRevenue(), DevAdsData::kNoPrice);
    EXPECT_EQ(DevAdsData::RewardedPriceRevenue(), DevAdsData::kNoPrice);
    DevAdsData::SetRewardsDisabled(true);
    // Reads the preference by its literal name, so a renamed key fails here.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DevRewardedVideosDisabled"), 1);
    DevAdsData::SetRewardsDisabled(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DevRewardedVideosDisabled"), 0);
}

}  // namespace
}  // namespace Orvanta::Ads::Base
