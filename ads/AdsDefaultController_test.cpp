#include "ads/AdsDefaultController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Ads {
namespace {

class AdsDefaultControllerTest : public engine::testing::AppFixture {
  protected:
    AdsDefaultController controller;
    engine::ScopedLogCapture log;
};

TEST_F(AdsDefaultControllerTest, AnInterstitialIsAnsweredAtOnceAsNotShown) {
    std::vector<bool> closes;
    EXPECT_FALSE(controller.ShowInterstitial(
        "game_win", [&](bool shown) { closes.push_back(shown); }, false));
    EXPECT_EQ(closes, std::vector<bool>{false});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "\"game_win\""));
    // No callback is allowed.
    EXPECT_FALSE(controller.ShowInterstitial("leave_game", nullptr, false));
}

TEST_F(AdsDefaultControllerTest, ARewardedRequestIsAnsweredAtOnceAsDisabled) {
    std::vector<RewardResult> results;
    controller.ShowRewardedOrInter("hint", [&](RewardResult result) { results.push_back(result); });
    controller.ShowRewarded("shop_hint", [&](RewardResult result) { results.push_back(result); });
    EXPECT_EQ(results, (std::vector<RewardResult>{RewardResult::DisabledVideo, RewardResult::DisabledVideo}));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "\"hint\""));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "\"shop_hint\""));
}

TEST_F(AdsDefaultControllerTest, TheDefaultInterstitialDelayStartsAtThirtyAndANegativeOneIsKeptAsZero) {
    EXPECT_EQ(controller.DefaultInterstitialDelay(), 30);
    controller.SetDefaultInterstitialDelay(90);
    EXPECT_EQ(controller.DefaultInterstitialDelay(), 90);
    controller.SetDefaultInterstitialDelay(-5);
    EXPECT_EQ(controller.DefaultInterstitialDelay(), 0);
}

}  // namespace
}  // namespace Orvanta::Ads
