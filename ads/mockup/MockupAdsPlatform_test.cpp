/*
 * Runs the mock-up platform behind the real default controller and presses the placeholder buttons
 * as a player would. The checks cover both sides: the live views the platform exposes, and the
 * results and playing flags the controller reports.
 */
#include "ads/mockup/MockupAdsPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ads/mockup/MockupAdsDisableService.h"
#include "ads/testing/AdsControllerFixture.h"
#include "engine/resources/Resources.h"

namespace Orvanta::Ads::Mockup {
namespace {

class MockupAdsPlatformTest : public testing::AdsControllerFixture {
  protected:
    // The order matters: the platform's constructor loads the templates, so they must be
    // registered first, and the controller is given a finished platform. QUINTAVO_SOURCE_DIR must
    // be set in the environment.
    MockupAdsPlatformTest() {
        engine::Resources::SetRoot(std::string(std::getenv("QUINTAVO_SOURCE_DIR")) + "/resources");
        RegisterMockupAdsTemplates(MockupAdsPlatform::kBannerPixels);
        mockup = std::make_shared<MockupAdsPlatform>();
        controller = std::make_shared<AdsDefaultController>();
        controller->Inject(mockup, switchOff);
    }

    std::shared_ptr<MockupAdsPlatform> mockup;
    std::shared_ptr<MockupAdsDisableService> switchOff = std::make_shared<MockupAdsDisableService>();
};

// Readiness is false until the controller is started. Its InternalInitialize reaches the platform,
// whose inited event in turn marks the controller as internally initialised.
TEST_F(MockupAdsPlatformTest, ReadinessFollowsTheControllerAndTheStaticInterstitialNeverShows) {
    EXPECT_FALSE(mockup->IsInterstitialReady());
    EXPECT_FALSE(mockup->IsRewardedReady());
    controller->Initialize();
    controller->InternalInitialize();
    EXPECT_TRUE(controller->IsInternalInitialized()) << "the mock-up reports its networks ready";
    EXPECT_TRUE(mockup->IsInterstitialReady());
    EXPECT_TRUE(mockup->IsRewardedReady());
    EXPECT_FALSE(mockup->ShowStaticInterstitial("main", [] {}));
    EXPECT_FLOAT_EQ(mockup->GetBannerHeight(), 168);

    EXPECT_FALSE(switchOff->IsDisableAdsForTime()) << "never before an end is set";
    // The end lies 60 seconds ahead and the wait is 61, so the clock is past it at the last check.
    switchOff->SetDisableAdsForTime(engine::DateTime::Now().AddSeconds(60));
    EXPECT_TRUE(switchOff->IsDisableAdsForTime());
    Wait(61);
    EXPECT_FALSE(switchOff->IsDisableAdsForTime());
}

// Follows one interstitial from show to removal and checks that the caller is answered at the
// close, not at the show.
TEST_F(MockupAdsPlatformTest, TheInterstitialShowsUntilItsCloseButtonAndAnswersShown) {
    StartAds();
    std::vector<bool> closes;
    ASSERT_TRUE(controller->ShowInterstitial(
        "game_win", [&](bool shown) { closes.push_back(shown); }, false));
    MockupAdsInterstitial* view = mockup->Interstitial();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Placement(), "game_win");
    EXPECT_TRUE(controller->IsInterPlaying());
    Wait(3);
    EXPECT_TRUE(closes.empty()) << "the watchdog saw it shown";

    view->CloseButton().OnClick().Invoke();
    // The second click finds the close callback already taken, so the list still holds one answer.
    // The view pointer is still good here because removal waits 0.1 seconds.
    view->CloseButton().OnClick().Invoke();
    EXPECT_EQ(closes, std::vector<bool>{true});
    EXPECT_FALSE(controller->IsInterPlaying());
    Wait(0.2);
    EXPECT_EQ(mockup->Interstitial(), nullptr) << "gone 0.1 seconds later";
    EXPECT_EQ(AdStates("ads_interstitial_potential"), std::vector<std::string>{"success"});
}

// Pressing the reward button does not yet answer the caller: the result list stays empty until the
// close, which then reports Finished. A close without the reward reports Canceled.
TEST_F(MockupAdsPlatformTest, TheRewardButtonGrantsTheRewardAndTheCloseButtonEndsTheAd) {
    StartAds();
    std::vector<RewardResult> results;
    controller->ShowRewarded("shop_hint", [&](RewardResult result) { results.push_back(result); });
    MockupAdsReward* view = mockup->Rewarded();
    ASSERT_NE(view, nullptr);
    view->RewardButton().OnClick().Invoke();
    EXPECT_EQ(view->StatusText().GetText(), "Reward granted.");
    EXPECT_FALSE(view->RewardButton().GetGameObject().ActiveSelf());
    EXPECT_TRUE(results.empty());
    view->CloseButton().OnClick().Invoke();
    EXPECT_EQ(results, std::vector<RewardResult>{RewardResult::Finished});

    Wait(1);
    controller->ShowRewarded("shop_hint", [&](RewardResult result) { results.push_back(result); });
    // The view is fetched again because the earlier pointer belongs to the first ad, which was
    // destroyed during the wait.
    mockup->Rewarded()->CloseButton().OnClick().Invoke();
    EXPECT_EQ(results.back(), RewardResult::Canceled) << "closed without the reward";
    EXPECT_FALSE(controller->IsRewardPlaying());
}

// The banner appears once it is both active and ready to show, and is gone a step after the
// windows stop being hidden.
TEST_F(MockupAdsPlatformTest, TheBannerViewFollowsTheControllersBanner) {
    StartAds();
    controller->SetBannerActive(true);
    controller->SetReadyToShowBanner(true);
    ASSERT_NE(mockup->Banner(), nullptr);
    controller->SetWindowsHidden(false);
    Steps(1);
    EXPECT_EQ(mockup->Banner(), nullptr);
}

}  // namespace
}  // namespace Orvanta::Ads::Mockup
