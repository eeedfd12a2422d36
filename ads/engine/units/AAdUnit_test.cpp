/*
 * Drives one stub mediation unit through the handlers a network would call and checks three things
 * after each step: the stored status, the events raised on the hub, and the calls that reach the
 * concrete unit's hooks. The fixture initialises the unit once and subscribes a recorder to its
 * full-screen events, so a test reads what happened as a list of strings in order. Time,
 * connectivity and main-thread work move only through the fixture's helpers such as Wait,
 * SetOnline and Step. Banner deferral and the request-only loads of a pre-bidding unit are covered
 * at the end.
 */
#include "ads/engine/units/AMediationAdUnit.h"

#include <gtest/gtest.h>

#include <thread>

#include "ads/engine/testing/AdsEngineFixture.h"
#include "ads/engine/testing/TestAdsController.h"
#include "ads/engine/units/APrebidAdUnit.h"

namespace Orvanta::AdsEngine {
namespace {

// A unit that counts what the base asks of it.
class TestUnit : public AMediationAdUnit {
  public:
    int initializeCalls = 0;
    int rewardedLoads = 0;
    int interstitialShows = 0;
    int bannersCreated = 0;
    int bannersShown = 0;

    std::string GetPlatformName() const override { return "TestNetwork"; }
    double GetRewardedMaxPriceRevenue() override { return 0; }
    double GetInterstitialMaxPriceRevenue() override { return 0; }
    const Ads::AdInfo* GetRewardedAdInfo() override { return nullptr; }
    const Ads::AdInfo* GetInterstitialAdInfo() override { return nullptr; }
    // Completes at once without reporting a result, so a retry is counted here but does not set
    // off another failure by itself.
    engine::Task<> LoadRewarded() override {
        ++rewardedLoads;
        co_return;
    }
    engine::Task<> LoadInterstitial() override { co_return; }

    using AAdUnit::HandleInterstitialClicked;
    using AAdUnit::HandleInterstitialClosed;
    using AAdUnit::HandleInterstitialImpression;
    using AAdUnit::HandleInterstitialLoaded;
    using AAdUnit::HandleInterstitialLoadFailed;
    using AAdUnit::HandleInterstitialShowFailed;
    using AAdUnit::HandleInterstitialShown;
    using AAdUnit::HandleRewardedClicked;
    using AAdUnit::HandleRewardedClosed;
    using AAdUnit::HandleRewardedImpression;
    using AAdUnit::HandleRewardedLoaded;
    using AAdUnit::HandleRewardedLoadFailed;
    using AAdUnit::HandleRewardedShowFailed;
    using AAdUnit::HandleRewardedShown;
    using AAdUnit::HandleRewardReceived;
    using AAdUnit::OnSdkInitialized;
    using AMediationAdUnit::HandleBannerLoaded;

  protected:
    std::vector<AdType> GetSupportedTypes() const override {
        return {AdType::Interstitial, AdType::Rewarded, AdType::Banner};
    }
    void OnInitialize() override { ++initializeCalls; }
    void OnInternalInitialize() override {}
    void OnDispose() override {}
    void ShowRewardedInternal() override {}
    // Only counts: no network answers, so a show stays open until the test itself calls a shown,
    // failed or closed handler.
    void ShowInterstitialInternal() override { ++interstitialShows; }
    bool HasBanner() override { return true; }
    void CreateBanner() override { ++bannersCreated; }
    void ShowBannerInternal() override { ++bannersShown; }
};

class AdUnitBaseTest : public testing::AdsEngineFixture {
  protected:
    // Runs the start-up in the order the unit needs: the controller first, then Initialize, which
    // creates the state service that Status reads, then the report that the SDK is up.
    AdUnitBaseTest() {
        unit.SetAdsController(controller);
        unit.Initialize();
        unit.OnSdkInitialized();
        auto& hub = unit.Events();
        hub.OnInterstitialLoaded.Add([this](const Ads::AdInfo&) { events.push_back("inter loaded"); });
        hub.OnInterstitialLoadFailed.Add(
            [this](const std::string&) { events.push_back("inter load failed"); });
        hub.OnInterstitialShown.Add([this](const Ads::AdInfo&) { events.push_back("inter shown"); });
        hub.OnInterstitialClicked.Add([this](const Ads::AdInfo&) { events.push_back("inter clicked"); });
        hub.OnInterstitialShowFailed.Add([this] { events.push_back("inter show failed"); });
        hub.OnInterstitialClosed.Add([this](const Ads::AdInfo&) { events.push_back("inter closed"); });
        hub.OnInterstitialImpressionTracked.Add(
            [this](const Ads::AdInfo&) { events.push_back("inter paid"); });
        hub.OnInterstitialExpired.Add([this](const Ads::AdInfo&) { events.push_back("inter expired"); });
        hub.OnRewardedLoaded.Add([this](const Ads::AdInfo&) { events.push_back("reward loaded"); });
        hub.OnRewardedLoadFailed.Add([this](const std::string&) { events.push_back("reward load failed"); });
        hub.OnRewardedShown.Add([this](const Ads::AdInfo&) { events.push_back("reward shown"); });
        hub.OnRewardedShowFailed.Add([this] { events.push_back("reward show failed"); });
        hub.OnRewardedClosed.Add([this](const Ads::AdInfo&) { events.push_back("reward closed"); });
        hub.OnRewardedClicked.Add([this](const Ads::AdInfo&) { events.push_back("reward clicked"); });
        hub.OnRewardedImpressionTracked.Add([this](const Ads::AdInfo&) { events.push_back("reward paid"); });
    }
    // Hands over the recorded events and leaves the list empty, so each check sees only what was
    // raised since the previous call.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
    AdStatus Status(AdType type) { return unit.StateService()->GetState(type)->Status(); }

    // Declared before the unit, which keeps a plain pointer to it, so that it is destroyed after
    // the unit.
    testing::TestAdsController controller;
    TestUnit unit;
    std::vector<std::string> events;
};

// The cases run in sequence on one unit and build on each other. A click or an impression expects
// Shown only because the case before it left the type in that status; neither handler changes it.
TEST_F(AdUnitBaseTest, EachHandlerSetsItsStateAndRaisesItsEvent) {
    const Ads::AdInfo ad;
    struct Case {
        std::function<void()> handle;
        AdType type;
        AdStatus status;
        std::vector<std::string> events;
    };
    // Two rows differ from the one-event pattern. A failed show raises its failure and then a
    // close, so listeners that resume on the close are still told, and a received reward raises
    // nothing and only changes the state.
    const Case cases[] = {
        {[&] { unit.HandleInterstitialLoaded(ad); },
         AdType::Interstitial,
         AdStatus::Loaded,
         {"inter loaded"}},
        {[&] { unit.HandleInterstitialShown(ad); }, AdType::Interstitial, AdStatus::Shown, {"inter shown"}},
        {[&] { unit.HandleInterstitialClicked(ad); },
         AdType::Interstitial,
         AdStatus::Shown,
         {"inter clicked"}},
        {[&] { unit.HandleInterstitialImpression(ad); },
         AdType::Interstitial,
         AdStatus::Shown,
         {"inter paid"}},
        {[&] { unit.HandleInterstitialClosed(ad); },
         AdType::Interstitial,
         AdStatus::NotLoaded,
         {"inter closed"}},
        {[&] { unit.HandleInterstitialShowFailed("e"); },
         AdType::Interstitial,
         AdStatus::NotLoaded,
         {"inter show failed", "inter closed"}},
        {[&] { unit.HandleInterstitialLoadFailed("e"); },
         AdType::Interstitial,
         AdStatus::NotLoaded,
         {"inter load failed"}},
        {[&] { unit.HandleRewardedLoaded(ad); }, AdType::Rewarded, AdStatus::Loaded, {"reward loaded"}},
        {[&] { unit.HandleRewardedShown(ad); }, AdType::Rewarded, AdStatus::Shown, {"reward shown"}},
        {[&] { unit.HandleRewardedClicked(ad); }, AdType::Rewarded, AdStatus::Shown, {"reward clicked"}},
        {[&] { unit.HandleRewardedImpression(ad); }, AdType::Rewarded, AdStatus::Shown, {"reward paid"}},
        {[&] { unit.HandleRewardReceived(ad); }, AdType::Rewarded, AdStatus::Shown, {}},
        {[&] { unit.HandleRewardedClosed(ad); }, AdType::Rewarded, AdStatus::NotLoaded, {"reward closed"}},
        {[&] { unit.HandleRewardedShowFailed("e"); },
         AdType::Rewarded,
         AdStatus::NotLoaded,
         {"reward show failed", "reward closed"}},
        {[&] { unit.HandleRewardedLoadFailed("e"); },
         AdType::Rewarded,
         AdStatus::NotLoaded,
         {"reward load failed"}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        cases[i].handle();
        EXPECT_EQ(Status(cases[i].type), cases[i].status) << "case " << i;
        EXPECT_EQ(TakeEvents(), cases[i].events) << "case " << i;
    }
    // The reward mark outlives the close, the failed show and the failed load that followed it in
    // the table, so it can still be read after the ad is gone.
    EXPECT_TRUE(unit.StateService()->GetState(AdType::Rewarded)->IsRewarded());
}

// The constructor has already initialised the unit, so the call here is the second one and must
// not reach OnInitialize again.
TEST_F(AdUnitBaseTest, InitializeRunsOnceAndAShowThatIsNotReadyClosesAtOnce) {
    unit.Initialize();
    EXPECT_EQ(unit.initializeCalls, 1);
    // The ad below is loaded, so the controller's switch alone makes the show not ready.
    controller.internalInitialized = false;
    unit.HandleInterstitialLoaded(Ads::AdInfo());
    int closed = 0;
    EXPECT_FALSE(unit.ShowInterstitial("level_end", [&] { ++closed; }));
    EXPECT_EQ(closed, 1);
    // The placement is stored even for a refused show.
    EXPECT_EQ(unit.Placement(), "level_end");
    EXPECT_EQ(unit.interstitialShows, 0);
}

// The close callback belongs to one show and is used up by whichever end comes first.
TEST_F(AdUnitBaseTest, AShowRunsItsCloseCallbackOnceAtTheCloseOrTheFailure) {
    unit.HandleInterstitialLoaded(Ads::AdInfo());
    int closed = 0;
    EXPECT_TRUE(unit.ShowInterstitial("p", [&] { ++closed; }));
    EXPECT_EQ(unit.interstitialShows, 1);
    // No shown handler has run yet: ShowInterstitial itself marks the type as showing, which also
    // blocks a second show before the network answers.
    EXPECT_TRUE(unit.IsInterstitialShowing());
    EXPECT_FALSE(unit.CanShowInterstitial());
    // The failure runs the callback, and the late close after it must find nothing left to run, so
    // the count stays at 1.
    unit.HandleInterstitialShowFailed("no display");
    unit.HandleInterstitialClosed(Ads::AdInfo());
    EXPECT_EQ(closed, 1);
}

// Both types are loaded first, so a difference in readiness can come only from the connection or
// the controller.
TEST_F(AdUnitBaseTest, OnlyTheRewardedReadinessAsksForTheConnection) {
    unit.HandleInterstitialLoaded(Ads::AdInfo());
    unit.HandleRewardedLoaded(Ads::AdInfo());
    SetOnline(false);
    EXPECT_TRUE(unit.IsInterstitialReady());
    EXPECT_FALSE(unit.IsRewardedReady());
    // Going offline does not drop the loaded ad: readiness returns with the connection, without a
    // new load.
    SetOnline(true);
    EXPECT_TRUE(unit.IsRewardedReady());
    controller.rewardEnabled = false;
    EXPECT_FALSE(unit.IsRewardedReady());
    EXPECT_FALSE(unit.CanShowRewarded());
}

// On a clock starting at 0, the first failure plans a retry at 15 s. The second, at 5 s, replaces
// it with one at 5 + 45 = 50 s.
TEST_F(AdUnitBaseTest, AFailedRewardedLoadIsRetriedOncePerUnitAfterTheRequestDelay) {
    unit.HandleRewardedLoadFailed("e");  // the ladder's 15 s
    Wait(5);
    unit.HandleRewardedLoadFailed("e");  // replaces it: 45 s from now
    // Now at 20 s, past the first retry's time, so a count of 0 shows that the first retry was
    // cancelled.
    Wait(15);
    EXPECT_EQ(unit.rewardedLoads, 0);
    // Now at 51 s, just past the replacement's time.
    Wait(31);
    EXPECT_EQ(unit.rewardedLoads, 1);
    // The stub load reports no failure, so nothing plans a further retry and the count stays at 1.
    Wait(60);
    EXPECT_EQ(unit.rewardedLoads, 1);
}

TEST_F(AdUnitBaseTest, ALoadedAdExpiresAfterItsTimeAndRaisesExpired) {
    unit.SetInterstitialExpirationTime(2);
    unit.HandleInterstitialLoaded(Ads::AdInfo());
    // Drops the loaded event, so that the expiry is the only one left to compare.
    TakeEvents();
    // Half a second beyond the 2 s limit, so the expiry has run by the time of the check.
    Wait(2.5);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"inter expired"});
    EXPECT_EQ(Status(AdType::Interstitial), AdStatus::NotLoaded);
}

// A banner starts hidden, so the first load is only remembered, and the show then performs it
// before showing.
TEST_F(AdUnitBaseTest, ABannerLoadAskedWhileHiddenWaitsForTheShow) {
    unit.LoadBanner();
    EXPECT_TRUE(unit.BannerLoadPending());
    EXPECT_EQ(unit.bannersCreated, 0);
    unit.ShowBanner();
    EXPECT_EQ(unit.bannersCreated, 1);
    EXPECT_EQ(unit.bannersShown, 1);
    EXPECT_FALSE(unit.BannerLoadPending());
    // The loading flag set by the first creation is still up, as no handler has reported a result.
    unit.LoadBanner();
    EXPECT_EQ(unit.bannersCreated, 1) << "a banner load is under way";
    // The loaded report ends the loading state, which lets the next load create a banner again.
    unit.HandleBannerLoaded(Ads::AdInfo());
    unit.LoadBanner();
    EXPECT_EQ(unit.bannersCreated, 2);
    // The banner is visible here, so the count stays at 2 because of the controller's switch and
    // not because the load was deferred.
    controller.bannerEnabled = false;
    unit.LoadBanner();
    EXPECT_EQ(unit.bannersCreated, 2);
}

TEST_F(AdUnitBaseTest, HandlersOnANetworkThreadChangeTheStateOnTheMainThread) {
    std::thread network([this] { unit.HandleInterstitialLoaded(Ads::AdInfo()); });
    // The join makes sure the handler has returned before the check, so an ad that is still not
    // ready means the change is queued, not that the thread is late.
    network.join();
    EXPECT_FALSE(unit.IsInterstitialReady());
    // Runs the queued main-thread work, which applies the state and raises the event.
    Step();
    EXPECT_TRUE(unit.IsInterstitialReady());
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"inter loaded"});
}

class TestPrebidUnit : public APrebidAdUnit {
  public:
    std::string GetPlatformName() const override { return "Prebid"; }
    double GetRewardedMaxPriceRevenue() override { return 0; }
    double GetInterstitialMaxPriceRevenue() override { return 0; }
    using APrebidAdUnit::LoadInterstitial;
    using APrebidAdUnit::LoadRewarded;
    // The overload with a request is the one a concrete unit supplies; the using declarations
    // above keep the versions without arguments visible beside it.
    engine::Task<> LoadRewarded(AdUnitRequest) override { co_return; }
    engine::Task<> LoadInterstitial(AdUnitRequest) override { co_return; }

  protected:
    bool ShouldRetryRewardedLoad() override { return false; }
    std::vector<AdType> GetSupportedTypes() const override { return {AdType::Interstitial}; }
    void OnInitialize() override {}
    void OnInternalInitialize() override {}
    void OnDispose() override {}
    void ShowRewardedInternal() override {}
    void ShowInterstitialInternal() override {}
};

// The unit is not initialised, because the failure comes from the load itself and not from its
// state. The error is held in the returned task, so the call does not throw.
TEST_F(AdUnitBaseTest, APrebidUnitsLoadsWithoutARequestFail) {
    TestPrebidUnit prebid;
    EXPECT_TRUE(prebid.LoadInterstitial().IsFaulted());
    EXPECT_TRUE(prebid.LoadRewarded().IsFaulted());
    EXPECT_TRUE(prebid.LoadInterstitial(AdUnitRequest{}).IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Orvanta::AdsEngine
