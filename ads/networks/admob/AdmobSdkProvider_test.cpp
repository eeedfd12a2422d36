#include "ads/networks/admob/AdmobSdkProvider.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/testing/AppFixture.h"
#include "sdks/admob/AdmobControl.h"

namespace Orvanta::AdsEngine::Admob {
namespace {

using sdks::Timing;
using sdks::admob::AdmobControl;
using sdks::admob::PrecisionType;

class AdmobSdkProviderTest : public engine::testing::AppFixture {
  protected:
    // Adding 0.5 before the cast rounds to the nearest frame count, so 2.1 seconds gives 21 steps
    // even if the float product falls just below 21.
    void Wait(float seconds) { Steps(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }

    // Gives up after 200 frames, or 20 seconds, which is beyond the provider's limit of 10, so a
    // load that times out still completes here. A null result means the task never finished,
    // unlike an invalid ad.
    template <class Ad>
    std::shared_ptr<Ad> Await(engine::Task<std::shared_ptr<Ad>> task) {
        for (int frame = 0; frame < 200 && !task.IsCompleted(); ++frame)
            Step(0.1f);
        return task.IsCompleted() ? task.GetResult() : nullptr;
    }
    std::shared_ptr<IAdmobInterstitialAd> LoadInterstitial(const std::string& id) {
        return Await(provider.RequestInterstitial(id));
    }
    // Shows the ad and lets the stand-in open it.
    void ShowNow(IAdmobAd& ad) {
        ad.Show();
        Steps(2);
    }

    AdmobControl& control = AdmobControl::Current();
    AdmobSdkProvider provider{[] { return 10.0; }};
};

TEST_F(AdmobSdkProviderTest, ALoadedAdIsValidAndDescribesItselfForEachFormat) {
    control.SetAdSourceName("Bidder");
    auto inter = LoadInterstitial("inter-1");
    auto rewarded = Await(provider.RequestRewardedVideo("reward-1"));
    struct Case {
        IAdmobAd* ad;
        const char* id;
        const char* format;
    };
    for (const Case& c :
         {Case{inter.get(), "inter-1", "Interstitial"}, Case{rewarded.get(), "reward-1", "Rewarded"}}) {
        SCOPED_TRACE(c.format);
        ASSERT_TRUE(c.ad && c.ad->IsValid());
        EXPECT_TRUE(c.ad->CanShowAd());
        const Ads::AdInfo info = c.ad->GetAdInfo(c.id);
        EXPECT_EQ(info.Platform(), "Admob");
        EXPECT_EQ(info.ADUnitIdentifier(), c.id);
        EXPECT_EQ(info.NetworkName(), "Bidder");
        EXPECT_EQ(info.AdFormat(), c.format);
        // The provider fills no placement, and the overload without a paid value leaves the
        // revenue at 0.
        EXPECT_EQ(info.Placement(), "");
        EXPECT_EQ(info.Revenue(), 0);
    }
    EXPECT_EQ(control.Calls(),
              (std::vector<std::string>{"LoadInterstitial inter-1", "LoadRewarded reward-1"}));
}

TEST_F(AdmobSdkProviderTest, AFailedLoadGivesAnInvalidAdThatCannotShow) {
    control.Loads("inter-1").FailOnce({3, "No fill."});
    auto ad = LoadInterstitial("inter-1");
    ASSERT_TRUE(ad);
    EXPECT_FALSE(ad->IsValid());
    EXPECT_FALSE(ad->CanShowAd());
    ad->Show();
    ad->Destroy();
    Steps(3);
    // Only the load is on record, so neither Show nor Destroy on the invalid wrapper reached the
    // SDK.
    EXPECT_EQ(control.Calls(), std::vector<std::string>{"LoadInterstitial inter-1"});
}

TEST_F(AdmobSdkProviderTest, ThePaidValueArrivesInCurrencyUnitsWithItsPrecisionFromAWorkerThread) {
    control.SetPaidValue("inter-1", {1500, "EUR", PrecisionType::Precise});
    control.SetCallbacksOnWorker(true);
    auto ad = LoadInterstitial("inter-1");
    // The handler runs on the worker while the test polls from the main thread, so the value is
    // guarded by the mutex and the flag is atomic.
    std::mutex mutex;
    std::optional<AdValue> paid;
    std::atomic<bool> offMain = false;
    const auto main = std::this_thread::get_id();
    ad->Events().OnAdPaid.Add([&](const AdValue& value) {
        std::lock_guard lock(mutex);
        paid = value;
        offMain = std::this_thread::get_id() != main;
    });
    ShowNow(*ad);
    StepUntil([&] {
        std::lock_guard lock(mutex);
        return paid.has_value();
    });
    std::lock_guard lock(mutex);
    ASSERT_TRUE(paid);
    EXPECT_TRUE(offMain);
    // 1500 micros divided by 1,000,000 is 0.0015.
    EXPECT_DOUBLE_EQ(paid->Revenue, 0.0015);
    EXPECT_EQ(paid->Currency, "EUR");
    EXPECT_EQ(paid->Precision, "Precise");
    // The relayed value goes back into the wrapper, as a caller reporting revenue would do, and
    // must come out unchanged in the AdInfo.
    const Ads::AdInfo info = ad->GetAdInfo("inter-1", *paid);
    EXPECT_DOUBLE_EQ(info.Revenue(), 0.0015);
    EXPECT_EQ(info.Currency(), "EUR");
    EXPECT_EQ(info.ApplovinRevenuePrecision(), "Precise");
}

TEST_F(AdmobSdkProviderTest, TheShowsCallbacksBecomeTheWrappersEvents) {
    auto ad = Await(provider.RequestRewardedVideo("reward-1"));
    std::vector<std::string> seen;
    auto& events = ad->Events();
    events.OnAdFullScreenContentOpened.Add([&] { seen.push_back("opened"); });
    events.OnAdImpressionRecorded.Add([&] { seen.push_back("impression"); });
    events.OnAdPaid.Add([&](const AdValue&) { seen.push_back("paid"); });
    events.OnAdClicked.Add([&] { seen.push_back("clicked"); });
    events.OnAdFullScreenContentClosed.Add([&] { seen.push_back("closed"); });
    ShowNow(*ad);
    EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
    control.TapAd();
    Wait(2.1f);
    ASSERT_TRUE(control.TapClose());
    // The order counts as well: the payment arrives while the ad is still open, before the click
    // and the close.
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "impression", "paid", "clicked", "closed"}));
}

TEST_F(AdmobSdkProviderTest, APresentationFailureIsOneTextOfCodeAndMessage) {
    control.FailNextShow("inter-1", {17, "The app is in the background."});
    auto ad = LoadInterstitial("inter-1");
    std::vector<std::string> failures;
    ad->Events().OnAdFullScreenContentFailed.Add([&](const std::string& text) { failures.push_back(text); });
    ShowNow(*ad);
    // Code 17 and its message are joined by a colon and a space, and the failure is raised exactly
    // once.
    EXPECT_EQ(failures, std::vector<std::string>{"17: The app is in the background."});
    EXPECT_FALSE(control.ShownAd());
}

TEST_F(AdmobSdkProviderTest, TestIdsAreAddedToTheConfigurationTheSdkHas) {
    provider.SetRequestConfigurationWithTestIds({"a"});
    provider.SetRequestConfigurationWithTestIds({"b", "c"});
    // The second call must extend the first one's list, not replace it.
    EXPECT_EQ(control.Configuration().TestDeviceIds, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(AdmobSdkProviderTest, InitializationCompletesOnTheSdksThread) {
    control.SetInitializationTiming(Timing::OtherThread());
    // Atomic because the callback sets it on another thread while StepUntil reads it here.
    std::atomic<bool> done = false;
    provider.Initialize([&] { done = true; });
    StepUntil([&] { return done.load() && control.Initialized(); });
    EXPECT_TRUE(control.Initialized());
}

TEST_F(AdmobSdkProviderTest, ALoadWithoutCompletionFailsAtTheTimeOutAndItsLateAdIsDestroyed) {
    control.HoldNextCompletions("inter-1");
    auto task = provider.RequestInterstitial("inter-1");
    // 95 frames bring the clock to about 9.5 seconds, short of the limit of 10; the further second
    // passes it.
    Wait(9.5f);
    EXPECT_FALSE(task.IsCompleted());
    Wait(1);
    ASSERT_TRUE(task.IsCompleted());
    // The time-out still yields a wrapper, only one without an SDK ad.
    EXPECT_FALSE(task.GetResult()->IsValid());

    // The completion now finds its load abandoned and queues the destruction for the main thread,
    // which the following steps give time to run.
    control.ReleaseHeldCompletions();
    Steps(3);
    EXPECT_EQ(control.DestroyedAds(), std::vector<std::string>{"inter-1"});
    auto next = LoadInterstitial("inter-1");
    EXPECT_TRUE(next->IsValid()) << "the next load is not held up";
}

TEST_F(AdmobSdkProviderTest, WithoutATimeOutALoadWaitsForItsCompletion) {
    // Without a time-out function the limit is 0, which means no deadline.
    AdmobSdkProvider patient;
    control.HoldNextCompletions("inter-1");
    auto task = patient.RequestInterstitial("inter-1");
    Wait(60);
    EXPECT_FALSE(task.IsCompleted());
    control.ReleaseHeldCompletions();
    StepUntil([&] { return task.IsCompleted(); });
    EXPECT_TRUE(task.GetResult()->IsValid());
    // The load was still waiting, so it took the ad itself and nothing was abandoned.
    EXPECT_TRUE(control.DestroyedAds().empty());
}

}  // namespace
}  // namespace Orvanta::AdsEngine::Admob
