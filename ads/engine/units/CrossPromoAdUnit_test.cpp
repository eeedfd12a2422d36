/*
 * Drives the cross-promotion unit against a scripted provider: each test queues creatives, runs a
 * load to its end, shows the ad and fires the events of the provider's last view by hand. The
 * fixture turns the unit's hub events into short strings, so a test compares the whole sequence
 * with one list. Close and reward callbacks are counted apart from the hub events, because the two
 * reach different listeners.
 */
#include "ads/engine/units/CrossPromoAdUnit.h"

#include <gtest/gtest.h>

#include "ads/engine/testing/AdsEngineFixture.h"
#include "ads/engine/testing/ScriptedCrossPromoProvider.h"
#include "ads/engine/testing/TestAdsController.h"

namespace Orvanta::AdsEngine {
namespace {

using testing::ScriptedCreative;

// The provider is declared before the unit because the unit's initialiser uses it, and the
// controller because the unit is handed a reference to it and must be destroyed first.
class CrossPromoAdUnitTest : public testing::AdsEngineFixture {
  protected:
    CrossPromoAdUnitTest() {
        unit.SetAdsController(controller);
        unit.Initialize();
        unit.InternalInitialize();
        // The recorders are added after both initialisation calls, so the lists start with what
        // the loads and shows raise.
        auto& hub = unit.Events();
        hub.OnInterstitialLoadFailed.Add(
            [this](const std::string&) { events.push_back("inter load failed"); });
        hub.OnInterstitialShown.Add([this](const Ads::AdInfo&) { events.push_back("inter shown"); });
        hub.OnInterstitialClicked.Add([this](const Ads::AdInfo&) { events.push_back("inter clicked"); });
        hub.OnInterstitialShowFailed.Add([this] { events.push_back("inter show failed"); });
        hub.OnInterstitialClosed.Add([this](const Ads::AdInfo&) { events.push_back("inter closed"); });
        hub.OnInterstitialImpressionTracked.Add([this](const Ads::AdInfo& info) {
            events.push_back("inter impression");
            impressions.push_back(info);
        });
        hub.OnRewardedShown.Add([this](const Ads::AdInfo&) { events.push_back("reward shown"); });
        hub.OnRewardedImpressionTracked.Add(
            [this](const Ads::AdInfo&) { events.push_back("reward impression"); });
        hub.OnRewardedShowFailed.Add([this] { events.push_back("reward show failed"); });
        hub.OnRewardedClosed.Add([this](const Ads::AdInfo&) { events.push_back("reward closed"); });
    }
    // Drives a load to its end. The result is taken once the task has completed, and one more step
    // runs before the caller looks at the outcome.
    void Run(engine::Task<> task) {
        StepUntil([&] { return task.IsCompleted(); });
        task.GetResult();
        Step();
    }
    // Empties the list as it returns it, so each check sees what happened since the previous one;
    // the loop over rewarded and unrewarded views depends on this.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    std::shared_ptr<testing::ScriptedCrossPromoProvider> provider =
        std::make_shared<testing::ScriptedCrossPromoProvider>();
    testing::TestAdsController controller;
    CrossPromoAdUnit unit{provider};
    std::vector<std::string> events;
    std::vector<Ads::AdInfo> impressions;
};

// Runs three loads on one unit: without a floor, with a floor that is met, and with one that
// yields nothing. The single failure event at the end belongs to the last load, so the load
// without a floor reports none.
TEST_F(CrossPromoAdUnitTest, OnlyTheFloorTakingLoadLoadsAnInterstitial) {
    EXPECT_EQ(provider->initialized, 1);
    provider->interstitials = {std::make_shared<ScriptedCreative>("7", 3.5f)};
    Run(unit.LoadInterstitial());
    // No recorded floor means the provider was never asked, although a creative was waiting.
    EXPECT_TRUE(provider->floors.empty());
    EXPECT_FALSE(unit.IsInterstitialReady());

    Run(unit.LoadInterstitial(2.25));
    EXPECT_EQ(provider->floors, std::vector<double>{2.25});
    EXPECT_TRUE(unit.IsInterstitialReady());
    // The price is given as the float 3.5f, which binary floating point holds exactly, so it
    // equals the double 3.5.
    EXPECT_DOUBLE_EQ(unit.GetInterstitialMaxPriceRevenue(), 3.5);

    // A load that finds nothing also gives up the creative held from the load before: readiness
    // goes back to false and the price from 3.5 to 0.
    Run(unit.LoadInterstitial(9));
    EXPECT_FALSE(unit.IsInterstitialReady());
    EXPECT_EQ(unit.GetInterstitialMaxPriceRevenue(), 0);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"inter load failed"});
}

// One appear event yields both the shown and the impression event, in that order; click and close
// yield one each. That makes four hub events from three view events.
TEST_F(CrossPromoAdUnitTest, TheInterstitialViewsEventsDriveTheShowAndTheCloseConsumesTheCreative) {
    provider->interstitials = {std::make_shared<ScriptedCreative>("7", 3.5f)};
    provider->additionalParams = std::map<std::string, std::string>{{"type_crosspromo", "churn"}};
    Run(unit.LoadInterstitial(-1));
    int closed = 0;
    ASSERT_TRUE(unit.ShowInterstitial("level", [&] { ++closed; }));
    auto view = provider->lastView;
    ASSERT_TRUE(view);
    view->appear.Invoke();
    view->click.Invoke();
    view->close.Invoke();
    Step();
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"inter shown", "inter impression", "inter clicked", "inter closed"}));
    // Must be an assertion that stops the test, since the next lines index the first impression
    // and then look inside its parameters.
    ASSERT_EQ(impressions.size(), 1u);
    ASSERT_TRUE(impressions[0].CustomAnalyticsParameters());
    // The parameter values are variants, and std::get throws unless this one holds a string.
    EXPECT_EQ(std::get<std::string>(impressions[0].CustomAnalyticsParameters()->at("type_crosspromo")),
              "churn");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(unit.IsInterstitialReady());
}

// Both passes use the same unit, so the second also shows that a closed ad leaves it able to load
// and show again. The hub events are the same in both; the reward callback alone tells them apart,
// with 1 call against 0.
TEST_F(CrossPromoAdUnitTest, ARewardedViewGrantsTheRewardOnlyWhenItSaysSo) {
    for (const bool rewarded : {true, false}) {
        SCOPED_TRACE(rewarded);
        provider->rewarded = {std::make_shared<ScriptedCreative>("8", 1)};
        Run(unit.LoadRewarded());
        ASSERT_TRUE(unit.IsRewardedReady());
        int closed = 0;
        int rewards = 0;
        ASSERT_TRUE(unit.ShowRewardedVideo(
            "shop", [&] { ++closed; }, [&] { ++rewards; }));
        provider->lastView->appear.Invoke();
        if (rewarded)
            provider->lastView->getReward.Invoke();
        provider->lastView->close.Invoke();
        Step();
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(rewards, rewarded ? 1 : 0);
        EXPECT_FALSE(unit.IsRewardedReady());
        EXPECT_EQ(TakeEvents(),
                  (std::vector<std::string>{"reward shown", "reward impression", "reward closed"}));
    }
}

// The creative is loaded before the views are withdrawn, so it is the show that fails and not the
// load. The caller's close callback still runs once, which lets code that waits for the ad to end
// carry on.
TEST_F(CrossPromoAdUnitTest, NoViewEndsTheShowAsFailedAndAMissingRewardedCreativeIsRetried) {
    provider->interstitials = {std::make_shared<ScriptedCreative>("7", 1)};
    Run(unit.LoadInterstitial(0));
    provider->viewsAvailable = false;
    int closed = 0;
    unit.ShowInterstitial("level", [&] { ++closed; });
    Step();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"inter show failed", "inter closed"}));
    EXPECT_EQ(closed, 1);

    // With no rewarded creative queued, the first load ends empty. The test queues one and then
    // merely steps, so the second provider load comes from the unit's own retry.
    Run(unit.LoadRewarded());
    EXPECT_EQ(provider->rewardedLoads, 1);
    provider->rewarded = {std::make_shared<ScriptedCreative>("8", 1)};
    StepUntil([&] { return unit.IsRewardedReady(); }, 60 * 20);
    EXPECT_EQ(provider->rewardedLoads, 2);
}

}  // namespace
}  // namespace Orvanta::AdsEngine
