/*
 * Drives a MaxSdkProvider against the scripted MaxAdsControl and checks the events, ad details and
 * drawn test ads that come back. The tests share one pattern: script the control, subscribe to the
 * provider's events, call a load or show, then step the app so that the delayed answers arrive.
 * Nothing fills until simulated time has passed the load delay, so a test that shows a loaded ad
 * waits first. The control and the test-ad screen are reached through Current(), while each test
 * owns its own provider.
 */
#include "ads/networks/max/MaxSdkProvider.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/testing/AppFixture.h"
#include "engine/ui/Button.h"
#include "sdks/common/TestAds.h"
#include "sdks/mediation/MaxAdsControl.h"

namespace Orvanta::AdsEngine::Max {
namespace {

using sdks::mediation::MaxAdsControl;
using sdks::mediation::MaxBannerPosition;
using sdks::mediation::MaxErrorCode;

class MaxSdkProviderTest : public engine::testing::AppFixture {
  protected:
    // The revenue and the half-second load delay are scripted before any test body runs, so the
    // waits and the expected 0.004 below depend on these values.
    MaxSdkProviderTest() {
        control.SetRevenue("inter-1", 0.004);
        control.SetLoadDelay(0.5f);
        provider->Initialize();
    }
    // The provider goes first, while the app that the base fixture takes down is still there.
    void TearDown() override {
        provider.reset();
        AppFixture::TearDown();
    }
    // Adding 0.5 before the cast rounds to the nearest whole step instead of cutting down: 2.1f
    // gives 21 steps of 0.1 s even if the product falls just under 21.
    void Wait(float seconds) { Steps(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }

    MaxAdsControl& control = MaxAdsControl::Current();
    std::unique_ptr<MaxSdkProvider> provider = std::make_unique<MaxSdkProvider>();
};

TEST_F(MaxSdkProviderTest, ALoadFillsAfterTheDelayWithTheEnginesAdInfo) {
    std::vector<Ads::AdInfo> loaded;
    provider->OnInterstitialAdLoadedEvent.Add(
        [&](const std::string&, const Ads::AdInfo& info) { loaded.push_back(info); });
    provider->LoadInterstitial("inter-1");
    // Three steps stay short of the 0.5 s load delay; the next three bring the total to 0.6 s and
    // pass it.
    Wait(0.3f);
    EXPECT_TRUE(loaded.empty());
    Wait(0.3f);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].Platform(), "AppLovin");
    EXPECT_EQ(loaded[0].Currency(), "USD");
    EXPECT_EQ(loaded[0].ADUnitIdentifier(), "inter-1");
    EXPECT_EQ(loaded[0].Revenue(), 0.004);
    EXPECT_TRUE(provider->IsInterstitialReady("inter-1"));
}

TEST_F(MaxSdkProviderTest, LoadFailuresCarryTheCodeNameForInterstitialsOnly) {
    control.Loads("inter-1").FailOnce({MaxErrorCode::NoFill, "no fill"});
    control.Loads("reward-1").FailOnce({MaxErrorCode::NetworkError, "offline"});
    // Both handlers append to one list, so the comparison also fixes the order of the two
    // failures. The interstitial event passes the code as its own argument, while the rewarded
    // event has it only inside the error text.
    std::vector<std::string> failures;
    provider->OnInterstitialAdLoadFailedEvent.Add(
        [&](const std::string& id, const std::string& code, const std::string& text) {
            failures.push_back(id + "|" + code + "|" + text);
        });
    provider->OnRewardedAdLoadFailedEvent.Add(
        [&](const std::string& id, const std::string& text) { failures.push_back(id + "|" + text); });
    provider->LoadInterstitial("inter-1");
    provider->LoadRewardedAd("reward-1");
    Wait(1);
    EXPECT_EQ(failures, (std::vector<std::string>{"inter-1|NoFill|MaxError{code=NoFill, message=no fill}",
                                                  "reward-1|MaxError{code=NetworkError, message=offline}"}));
}

TEST_F(MaxSdkProviderTest, AShownRewardedAdDisplaysPaysRewardsAfterTheDelayAndClosesOnATap) {
    std::vector<std::string> events;
    auto record = [&](const char* name) {
        return [&events, name](const std::string&, const Ads::AdInfo&) { events.push_back(name); };
    };
    provider->OnRewardedAdDisplayedEvent.Add(record("displayed"));
    provider->OnRewardedAdRevenuePaidEvent.Add(record("paid"));
    provider->OnRewardedAdReceivedRewardEvent.Add(record("reward"));
    provider->OnRewardedAdHiddenEvent.Add(record("hidden"));
    provider->LoadRewardedAd("reward-1");
    Wait(1);
    provider->ShowRewardedAd("reward-1");
    // The show call itself raises nothing; the display and the payment arrive with the next step.
    EXPECT_TRUE(events.empty());
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"displayed", "paid"}));
    EXPECT_FALSE(control.TapClose()) << "the close button waits";
    Wait(2.1f);
    EXPECT_TRUE(control.TapClose());
    // No step follows the tap, so the hidden event has to be raised within TapClose, after the
    // reward.
    EXPECT_EQ(events, (std::vector<std::string>{"displayed", "paid", "reward", "hidden"}));
    EXPECT_FALSE(control.ShownAd());
    // Showing uses up the loaded ad, and another load is needed before the next show.
    EXPECT_FALSE(provider->IsRewardedAdReady("reward-1"));
}

TEST_F(MaxSdkProviderTest, TheDrawnTestAdNamesTheAdAndItsDrawnCloseButtonHidesIt) {
    control.SetCloseDelay(1);
    int hidden = 0;
    provider->OnInterstitialAdHiddenEvent.Add([&](const std::string&, const Ads::AdInfo&) { ++hidden; });
    provider->LoadInterstitial("inter-1");
    Wait(1);
    provider->ShowInterstitial("inter-1");
    sdks::TestAdScreen& screen = sdks::TestAdScreen::Current();
    ASSERT_TRUE(screen.Shown());
    EXPECT_EQ(screen.Shown()->Format, "Interstitial");
    EXPECT_EQ(screen.Shown()->AdUnit, "inter-1");
    EXPECT_EQ(screen.Shown()->Network, "StandInNetwork");
    EXPECT_EQ(screen.Shown()->Revenue, 0.004);
    Wait(1.2f);
    EXPECT_TRUE(control.ShownAd()->CloseEnabled);
    // Presses the button in the drawn view instead of calling TapClose, which also tests the link
    // from the drawing back to the control.
    screen.View()
        ->GetTransform()
        .Find("CloseButton")
        ->GetGameObject()
        .GetComponent<engine::ui::Button>()
        ->Press();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(control.ShownAd());
}

TEST_F(MaxSdkProviderTest, AShowWithNothingLoadedOrAScriptedFailureFailsToDisplay) {
    int failed = 0;
    provider->OnInterstitialAdDisplayFailedEvent.Add(
        [&](const std::string&, const std::string&, const Ads::AdInfo& info) {
            EXPECT_EQ(info.Platform(), "AppLovin");
            ++failed;
        });
    // The first failure comes from showing before any load. The second has a loaded ad but a
    // scripted display failure, hence the count of two.
    provider->ShowInterstitial("inter-1");
    provider->LoadInterstitial("inter-1");
    Wait(1);
    control.FailNextDisplay("inter-1");
    provider->ShowInterstitial("inter-1");
    Step();
    EXPECT_EQ(failed, 2);
    EXPECT_FALSE(control.ShownAd());
}

TEST_F(MaxSdkProviderTest, CallbacksComeOnAWorkerThreadWhenTheControlSaysSo) {
    control.SetCallbacksOnWorker(true);
    // The thread id is a plain variable, so it is written before this atomic flag is set and read
    // only after the flag is seen. Swapping the two writes in the handler would make that read a
    // data race.
    std::atomic<bool> initialised = false;
    std::thread::id on;
    provider->OnSdkInitializedEvent.Add([&] {
        on = std::this_thread::get_id();
        initialised = true;
    });
    provider->InitializeSdk();
    StepUntil([&] { return initialised.load(); });
    EXPECT_NE(on, std::this_thread::get_id());
    EXPECT_EQ(control.ExtraParameters().at("use_legacy_safe_area"), "true");
}

TEST_F(MaxSdkProviderTest, ABannerOutsideTheNinePositionsIsBottomCentred) {
    EXPECT_EQ(ToMaxAdViewPosition(AdViewPosition::TopRight), MaxBannerPosition::TopRight);
    // Twelve matches none of the nine positions and so takes the fallback.
    provider->CreateBanner("banner-1", static_cast<AdViewPosition>(12));
    EXPECT_EQ(control.Banners().at("banner-1").Position, MaxBannerPosition::BottomCenter);
    int paid = 0;
    provider->OnBannerAdRevenuePaidEvent.Add([&](const std::string&, const Ads::AdInfo&) { ++paid; });
    // The banner is shown before its load has finished and without a separate load call; one
    // second covers the 0.5 s delay.
    provider->ShowBanner("banner-1");
    Wait(1);
    EXPECT_NE(control.VisibleBanner(), nullptr);
    EXPECT_EQ(paid, 1);
    EXPECT_NE(sdks::TestAdScreen::Current().Banner("banner-1"), nullptr) << "drawn once loaded and shown";
    provider->HideBanner("banner-1");
    EXPECT_EQ(sdks::TestAdScreen::Current().Banner("banner-1"), nullptr);
}

}  // namespace
}  // namespace Orvanta::AdsEngine::Max
