#include "ads/engine/facade/AdsPlatformFacade.h"

#include <gtest/gtest.h>

#include "ads/AdsRemoteInfo.h"
#include "ads/engine/AdsEngineServers.h"
#include "ads/engine/admob/AdmobPrebidAdUnit.h"
#include "ads/engine/data/PlayerPrefsData.h"
#include "ads/engine/testing/AdmobStandInFixture.h"
#include "ads/engine/testing/MaxStandInFixture.h"
#include "ads/engine/testing/ScriptedCrossPromoProvider.h"
#include "engine/log/Log.h"
#include "engine/net/testing/TestHttpServer.h"
#include "platform/analytics/AnalyticsEventRecorder.h"

namespace Orvanta::AdsEngine {
namespace {

class AdsPlatformFacadeTest : public testing::MaxStandInFixture {
  protected:
    // The factories capture the fixture and read its providers and keys when they run, so a test
    // can still change those after the facade has been built.
    AdsPlatformFacadeTest() {
        backfillKeys->InterHighAndroid = "bf-high";
        backfillKeys->InterMidAndroid = "bf-mid";
        backfillKeys->InterLowAndroid = "bf-low";
        auto owned = std::make_shared<AdsPlatformFacade>(
            AdUnitFactories{.Mediation = [this] { return MakeUnit(); },
                            .Backfill =
                                [this] {
                                    return std::make_shared<AdmobBackfillAdUnit>(
                                        admobProvider, [this] { return backfillKeys; });
                                },
                            .Prebid = [this] { return std::make_shared<AdmobPrebidAdUnit>(admobProvider); },
                            .CrossPromo = [this] { return std::make_shared<CrossPromoAdUnit>(crossPromo); }});
        // The list shares ownership of the facade, so the plain pointer taken next stays valid
        // until TearDown clears the list.
        keptUntilTearDown.insert(keptUntilTearDown.begin(), owned);
        facade = owned.get();
        // A counter rather than a flag, so that a second raise of the event would show as 2.
        facade->Events().OnInited.Add([this] { ++inited; });
        facade->Events().OnInterstitialImpressionTracked.Add(
            [this](const Ads::AdInfo& info) { impressions.push_back(info); });
    }
    // What the controller does at start, and the first loads.
    // A revenue stored already, so the first fill does not reload.
    void Start(std::map<std::string, std::string> remote = {}) {
        Prepare(std::move(remote), 0.001f);
        facade->Construct(platform, nullptr);
        facade->SetAdsController(controller);
        // The switches set by Prepare are read here and the optional units made;
        // InternalInitialize then starts the units.
        facade->Initialize();
        facade->InternalInitialize();
        StepUntil([&] { return facade->Inited(); });
        Step();
        facade->RecacheAds();
        // Readiness is asked of the facade, not of the mediation unit. When the mediation load is
        // scripted to fail, a ready backfill ad satisfies the interstitial half. A test that needs
        // one particular unit ready has to wait for that unit itself.
        StepUntil([&] { return facade->IsInterstitialReady() && facade->IsRewardedReady(); });
    }
    // Shows an interstitial and closes it as a user would. The wait comes before the tap because
    // TapClose answers whether it took effect, and the last Step runs the close event, which the
    // unit queues for the main thread. A failed assertion leaves this helper but not the test that
    // called it.
    void ShowAndClose() {
        ASSERT_TRUE(facade->ShowInterstitial("level_end", [this] { ++closed; }));
        Wait(2.2);
        ASSERT_TRUE(control.TapClose());
        Step();
    }

    void TearDown() override {
        // The facade goes first: its units share the AdMob provider, and the mediation unit takes
        // its handlers off the MAX provider in its destructor. Both must still exist at that
        // point.
        keptUntilTearDown.clear();
        admobProvider.reset();
        MaxStandInFixture::TearDown();
    }
    // The planning server answers every request with these AdMob pre-bidding requests.
    void ServePlan(const std::string& requests) {
        // The same reply goes to interstitial and rewarded planning alike. Call this before Start,
        // whose first passes already ask for a plan.
        server.SetReply("/plan",
                        engine::net::testing::TestReply().Body(R"({"requests": [)" + requests + "]}"));
        AdsEngineServers::Current().PlanningUrl = server.Url("/plan");
    }
    // Returns what follows the prefix in each matching call, in the order the calls were made.
    // With the prefix "LoadInterstitial " the call "LoadInterstitial pb-high" gives "pb-high"; the
    // trailing space belongs in the prefix, or it would stay in the result.
    std::vector<std::string> AdmobCalls(const std::string& prefix) const {
        std::vector<std::string> calls;
        for (const std::string& call : admob.Calls())
            if (call.starts_with(prefix))
                calls.push_back(call.substr(prefix.size()));
        return calls;
    }

    sdks::admob::AdmobControl& admob = sdks::admob::AdmobControl::Current();
    std::shared_ptr<testing::TestModeAdmobProvider> admobProvider =
        std::make_shared<testing::TestModeAdmobProvider>();
    std::shared_ptr<AdmobStaticKeys> backfillKeys = std::make_shared<AdmobStaticKeys>();
    std::shared_ptr<testing::ScriptedCrossPromoProvider> crossPromo =
        std::make_shared<testing::ScriptedCrossPromoProvider>();
    engine::net::testing::TestHttpServer server;
    // Not owned here; keptUntilTearDown holds it.
    AdsPlatformFacade* facade = nullptr;
    int inited = 0;
    int closed = 0;
    std::vector<Ads::AdInfo> impressions;
};

TEST_F(AdsPlatformFacadeTest, TheMediationUnitStartsAndTheHubReportsReadyOnce) {
    Prepare();
    facade->Construct(platform, nullptr);
    EXPECT_FALSE(facade->Inited());
    EXPECT_EQ(facade->GetInterstitialMaxPriceRevenue(), 0);
    facade->SetAdsController(controller);
    // The mediation unit exists before Initialize, unlike the units behind switches, which wait
    // for the switches to be read.
    ASSERT_NE(facade->MediationUnit(), nullptr);
    facade->Initialize();
    facade->InternalInitialize();
    StepUntil([&] { return facade->Inited(); });
    Step();
    EXPECT_EQ(inited, 1);
    // Raising the SDK event again makes the unit report ready a second time; the count must stay
    // at 1.
    provider->OnSdkInitializedEvent();  // a later report of the unit
    Steps(3);
    EXPECT_EQ(inited, 1);
}

TEST_F(AdsPlatformFacadeTest, ShowsGoToAReadyUnitAndNothingReadyAnswersFalseWithoutTheCallback) {
    Prepare();
    facade->Construct(platform, nullptr);
    facade->SetAdsController(controller);
    facade->Initialize();
    // Initialize alone loads nothing, so no unit can serve. A false answer leaves the close
    // callback to the caller; running it here as well would call it twice.
    EXPECT_FALSE(facade->ShowInterstitial("p", [this] { ++closed; }));
    EXPECT_FALSE(facade->ShowRewardedVideo(
        "p", [this] { ++closed; }, nullptr));
    EXPECT_EQ(closed, 0) << "the controller runs it";
    facade->InternalInitialize();
    StepUntil([&] { return facade->Inited(); });
    facade->RecacheAds();
    StepUntil([&] { return facade->IsInterstitialReady(); });
    // An ordinary interstitial is ready, yet the static one is refused: it belongs to the backfill
    // unit, and that switch is off.
    EXPECT_FALSE(facade->ShowStaticInterstitial("p", [this] { ++closed; }));
    EXPECT_DOUBLE_EQ(facade->GetInterstitialMaxPriceRevenue(), 0.001);
    ShowAndClose();
    EXPECT_EQ(closed, 1);
    // One hide when the ad opens and one release when it closes. A repeated notice to the
    // controller would add a third element.
    EXPECT_EQ(controller.bannerHiddenCauseFullScreen, (std::vector<bool>{true, false}));
}

TEST_F(AdsPlatformFacadeTest, ImpressionsAreCountedAndTheStoredTotalOnTheMainThread) {
    Start();
    // Set after Start, so that the show's callbacks, and not the first loads, come from a worker
    // thread.
    control.SetCallbacksOnWorker(true);
    ShowAndClose();
    // The stored total is written on the main thread some frames after the impression, so it has
    // to be waited for; the atomic counter is already up by then.
    StepUntil([&] { return PlayerPrefsData::TotalIntersCount() == 1; });
    EXPECT_EQ(facade->InterstitialImpressions(), 1);
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].Platform(), "AppLovin");
}

TEST_F(AdsPlatformFacadeTest, AClosedInterstitialIsReplacedASecondLaterAndAnExpiredOneAtOnce) {
    Start();
    ASSERT_EQ(Loads("main"), 1);
    ShowAndClose();
    // The two waits bracket the one-second delay: at 0.8 s there is still one load, at 1.2 s there
    // are two.
    Wait(0.8);
    EXPECT_EQ(Loads("main"), 1);
    Wait(0.4);
    EXPECT_EQ(Loads("main"), 2);
    StepUntil([&] { return facade->IsInterstitialReady(); });

    // The new time also governs the ad that is already loaded: 2.9 s is short of the 3 s limit,
    // 3.3 s is past it. The third load then comes without the one-second delay that follows a
    // close.
    facade->SetInterstitialExpirationTime(3);
    Wait(2.9);
    EXPECT_EQ(Loads("main"), 2) << "replaced before it expired";
    Wait(0.4);
    EXPECT_EQ(Loads("main"), 3);
}

TEST_F(AdsPlatformFacadeTest, AFailedPlanningRequestKeepsThePlanAndThePassGoesOn) {
    engine::ScopedLogCapture log;
    // Pre-bidding has to be on for a pass to ask for a plan. The key is spelled as in
    // AdsRemoteKey.
    Start({{"prebinnding_on", "1"}});  // no planning server set
    StepUntil([&] {
        return log->Contains("Planning failed; the plan in use stays: [Ads engine] No planning server");
    });
    ShowAndClose();
    // Long enough for the pass that follows a close by one second. A second load shows that the
    // failed request did not leave the interstitial pass marked as loading, which would have
    // blocked this one.
    Wait(1.2);
    EXPECT_EQ(Loads("main"), 2) << "the pass after the failure was not left running";
    EXPECT_TRUE(facade->InterstitialPlan().Requests.empty());
}

TEST_F(AdsPlatformFacadeTest, ThePlansParametersGoWithTheNextImpressions) {
    // Hides the fixture's server of the same name, so the reply and the URL must both come from
    // this one.
    engine::net::testing::TestHttpServer server;
    server.SetReply("/plan",
                    engine::net::testing::TestReply().Body(
                        R"({"custom_parameters": [{"key": "exp", "value": "b", "include": true}]})"));
    AdsEngineServers::Current().PlanningUrl = server.Url("/plan");
    Start({{"prebinnding_on", "1"}});
    // Start can return on the mediation ad alone while the plan is still on its way, and an
    // impression before the plan arrives would carry no parameters.
    StepUntil([&] { return !facade->InterstitialPlan().CustomParameters.empty(); });
    ShowAndClose();
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].CustomAnalyticsParameters()->at("exp"),
              Analytics::ParameterValue(std::string("b")));
}

TEST_F(AdsPlatformFacadeTest, WithBothSwitchesOnTheAdmobUnitsJoinAndTheHubWaitsForEveryUnit) {
    // Holds AdMob back by 20 frames, so that there is a stretch in which mediation is ready and
    // the pre-bidding unit is not.
    admob.SetInitializationTiming(sdks::Timing::AfterFrames(20));
    Prepare({{"backfill_on", "1"}, {"prebinnding_on", "1"}});
    facade->Construct(platform, nullptr);
    facade->SetAdsController(controller);
    EXPECT_TRUE(facade->BackfillUnits().empty()) << "the switches are read by Initialize";
    facade->Initialize();
    ASSERT_EQ(facade->BackfillUnits().size(), 1u);
    ASSERT_EQ(facade->PrebidUnits().size(), 1u);
    facade->InternalInitialize();
    StepUntil([&] { return facade->MediationUnit()->StateService()->Inited(); });
    EXPECT_FALSE(facade->Inited()) << "the pre-bidding unit waits for the SDK";
    StepUntil([&] { return facade->Inited(); });
    Step();
    EXPECT_EQ(inited, 1);
}

// The switch's default, as a remote change would leave it.
void SetSwitch(Ads::AdsRemoteKey key, int on) {
    // Registering the value replaces what the switch reads from then on, so this can also be
    // called in the middle of Initialize.
    RemoteConfig::RemoteDefaultsOf<Ads::AdsRemoteKey> value;
    value.Add(key,
              std::make_shared<RemoteConfig::RemoteConfigValue>(on, std::string(Ads::RemoteKeyName(key))));
    RemoteConfig::RemoteConfigManager::RegisterValues(value);
}

TEST_F(AdsPlatformFacadeTest, ASwitchTurnedOffBetweenInitializesReadsDropsItsUnit) {
    Prepare();
    SetSwitch(Ads::AdsRemoteKey::prebinnding_on, 1);
    SetSwitch(Ads::AdsRemoteKey::backfill_on, 1);
    // Declared before the facade, so that it outlives the factory that counts into it.
    int made = 0;
    AdsPlatformFacade switching(
        AdUnitFactories{.Mediation = [this] { return MakeUnit(); },
                        .Backfill = [this] { return std::make_shared<AdmobBackfillAdUnit>(admobProvider); },
                        .Prebid =
                            [this, &made] {
                                ++made;
                                // Runs while Initialize is creating units, after it has read the
                                // switch as on. The later check inside Initialize then finds the
                                // switch off and drops the unit just made.
                                SetSwitch(Ads::AdsRemoteKey::prebinnding_on, 0);
                                return std::make_shared<AdmobPrebidAdUnit>(admobProvider);
                            },
                        .CrossPromo = nullptr});
    switching.Construct(platform, nullptr);
    switching.SetAdsController(controller);
    switching.Initialize();
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(switching.PrebiddingOn());
    EXPECT_TRUE(switching.PrebidUnits().empty());
    EXPECT_EQ(switching.BackfillUnits().size(), 1u) << "the other switch did not change";
    // Gives work still queued for the dropped unit a chance to run while the facade is alive.
    Steps(3);
}

TEST_F(AdsPlatformFacadeTest, ThePlansRequestsLoadThePrebiddingUnitByPriorityAndItShowsFirst) {
    // The requests are listed out of priority order, and the lowest number goes first. Priority 0
    // names a network that no unit serves, so it is passed over and pb-high, priority 1, becomes
    // the first interstitial load. Rewarded loads follow the list instead and begin with pb-low.
    ServePlan(
        R"({"priority": 2, "network": "admob_prebid", "ad_unit_id": "pb-low", "price": 1000, "tag": "l"},)"
        R"({"priority": 1, "network": "admob_prebid", "ad_unit_id": "pb-high", "price": 5000000, "tag": "h"},)"
        R"({"priority": 0, "network": "other", "ad_unit_id": "x", "price": 9000000, "tag": "o"})");
    Start({{"prebinnding_on", "1"}});
    StepUntil([&] { return facade->PrebidUnits()[0]->IsInterstitialReady(); });
    EXPECT_EQ(AdmobCalls("LoadInterstitial "), std::vector<std::string>{"pb-high"})
        << "a ready unit takes no further request";
    // Plan prices are in millionths: 5000000 gives 5.0, above the mediation ad's 0.001.
    EXPECT_DOUBLE_EQ(facade->GetInterstitialMaxPriceRevenue(), 5.0);
    StepUntil([&] { return facade->PrebidUnits()[0]->IsRewardedReady(); });
    EXPECT_EQ(AdmobCalls("LoadRewarded "), std::vector<std::string>{"pb-low"})
        << "rewarded requests keep their order";

    ASSERT_TRUE(facade->ShowInterstitial("win", [this] { ++closed; }));
    Wait(2.2);
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].Platform(), "Admob");
    ASSERT_TRUE(admob.TapClose());
    Step();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(controller.bannerHiddenCauseFullScreen, (std::vector<bool>{true, false}));
    ASSERT_TRUE(facade->ShowRewardedVideo("hint", nullptr, nullptr));
    EXPECT_TRUE(facade->PrebidUnits()[0]->IsRewardedShowing()) << "pre-bidding before mediation";
}

TEST_F(AdsPlatformFacadeTest, BackfillServesWhenMediationHasNoAdAndReportsTheShow) {
    control.Loads("main").Fail({sdks::mediation::MaxErrorCode::NoFill, "no fill"});
    // With the high floor failing as well, the unit goes on to the middle one. That fills, so the
    // low one is not requested.
    admob.Loads("bf-high").Fail({3, "No fill."});
    Start({{"backfill_on", "1"}});
    EXPECT_EQ(AdmobCalls("LoadInterstitial "), (std::vector<std::string>{"bf-high", "bf-mid"}));
    // Drops the events of the start-up, so that the single event found below is the show's.
    Analytics::AnalyticsEventRecorder::Clear();
    ASSERT_TRUE(facade->ShowInterstitial("win", [this] { ++closed; }));
    EXPECT_TRUE(facade->BackfillUnits()[0]->IsInterstitialShowing());
    const auto& events = Analytics::AnalyticsEventRecorder::Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "ads_backfill_show");
    EXPECT_DOUBLE_EQ(std::get<double>(events[0].Parameters.at("mediation_revenue")), 0);
}

TEST_F(AdsPlatformFacadeTest, TheStaticInterstitialIsTheBackfillUnitsAndReportsTheMediationRevenue) {
    Start({{"backfill_on", "1"}});
    // Start is content with the mediation ad, so the backfill ad needs its own wait.
    StepUntil([&] { return facade->BackfillUnits()[0]->IsInterstitialReady(); });
    EXPECT_DOUBLE_EQ(facade->GetInterstitialMaxPriceRevenue(), 0.001)
        << "the mediation unit's is the highest";
    Analytics::AnalyticsEventRecorder::Clear();
    // The static show goes to backfill although mediation holds a dearer ad, 0.001 against 0.0001.
    ASSERT_TRUE(facade->ShowStaticInterstitial("static", [this] { ++closed; }));
    EXPECT_TRUE(facade->BackfillUnits()[0]->IsInterstitialShowing());
    EXPECT_FALSE(facade->MediationUnit()->IsInterstitialShowing());
    const auto& events = Analytics::AnalyticsEventRecorder::Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_DOUBLE_EQ(std::get<double>(events[0].Parameters.at("mediation_revenue")), 0.001);
    EXPECT_DOUBLE_EQ(std::get<double>(events[0].Parameters.at("backfill_revenue")), 0.0001);
}

TEST_F(AdsPlatformFacadeTest, CrossPromotionComesFirstForInterstitialsAndLastForRewardedAds) {
    crossPromo->interstitials = {std::make_shared<testing::ScriptedCreative>("7", 0.5f)};
    crossPromo->rewarded = {std::make_shared<testing::ScriptedCreative>("8", 0.5f)};
    Start({{"crosspromo_on", "1"}});
    ASSERT_NE(facade->CrossPromoUnit(), nullptr);
    StepUntil([&] { return facade->CrossPromoUnit()->IsInterstitialReady(); });
    // Exactly one floor in the list also means that the provider was asked once.
    EXPECT_EQ(crossPromo->floors, std::vector<double>{0.001})
        << "the floor is the best revenue of the others";
    ASSERT_TRUE(facade->MediationUnit()->IsInterstitialReady());

    ASSERT_TRUE(facade->ShowInterstitial("level_end", [this] { ++closed; }));
    ASSERT_TRUE(crossPromo->lastView);
    // The test plays the view's part: the ad appears, then closes, and the unit hears both through
    // these events.
    crossPromo->lastView->appear.Invoke();
    crossPromo->lastView->close.Invoke();
    Step();
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].Platform(), "Crosspromo");
    EXPECT_TRUE(facade->MediationUnit()->IsInterstitialReady())
        << "the mediation's ad stays for the next show";

    // Both units have to be ready, otherwise the show would prove readiness and not order.
    StepUntil([&] {
        return facade->CrossPromoUnit()->IsRewardedReady() && facade->MediationUnit()->IsRewardedReady();
    });
    // Cleared so that a view found after the next show could only come from that show.
    crossPromo->lastView.reset();
    ASSERT_TRUE(facade->ShowRewardedVideo(
        "shop", [this] { ++closed; }, nullptr));
    EXPECT_FALSE(crossPromo->lastView) << "the mediation's rewarded ad goes first";
}

TEST_F(AdsPlatformFacadeTest, WithEverySwitchOnCrossPromotionIsFirstForInterstitialsAndLastForRewardedAds) {
    ServePlan(
        R"({"priority": 1, "network": "admob_prebid", "ad_unit_id": "pb-high", "price": 5000000, "tag": "h"})");
    // Worth 6, above the floor of 5.0 that the pre-bidding price sets.
    crossPromo->interstitials = {std::make_shared<testing::ScriptedCreative>("7", 6)};
    for (int i = 0; i < 3; ++i)
        crossPromo->rewarded.push_back(std::make_shared<testing::ScriptedCreative>("8", 6));
    Start({{"crosspromo_on", "1"}, {"prebinnding_on", "1"}, {"backfill_on", "1"}});
    ASSERT_EQ(facade->PrebidUnits().size(), 1u);
    ASSERT_EQ(facade->BackfillUnits().size(), 1u);
    // Start needs just one ready unit per type. Waiting for these makes the choice below a matter
    // of order alone.
    StepUntil([&] {
        return facade->CrossPromoUnit()->IsInterstitialReady() &&
               facade->PrebidUnits()[0]->IsInterstitialReady() &&
               facade->BackfillUnits()[0]->IsInterstitialReady() &&
               facade->CrossPromoUnit()->IsRewardedReady();
    });
    // The last floor is checked because earlier requests may have been made before the pre-bidding
    // ad was loaded.
    EXPECT_EQ(crossPromo->floors.back(), 5.0) << "the pre-bidding unit's price is the floor";

    ASSERT_TRUE(facade->ShowInterstitial("level_end", [this] { ++closed; }));
    EXPECT_TRUE(crossPromo->lastView) << "cross-promotion before pre-bidding, mediation and backfill";
    EXPECT_FALSE(facade->PrebidUnits()[0]->IsInterstitialShowing());
    EXPECT_FALSE(facade->MediationUnit()->IsInterstitialShowing());
    crossPromo->lastView->close.Invoke();
    Step();

    crossPromo->lastView.reset();
    ASSERT_TRUE(facade->ShowRewardedVideo("hint", nullptr, nullptr));
    EXPECT_FALSE(crossPromo->lastView) << "cross-promotion comes last for rewarded ads";
}

TEST_F(AdsPlatformFacadeTest, WithCrossPromotionOffNoCrossPromotionUnitExists) {
    Start({{"crosspromo_on", "0"}});
    EXPECT_EQ(facade->CrossPromoUnit(), nullptr);
    // The provider was not touched either, so the switch being off costs no start-up of
    // cross-promotion.
    EXPECT_EQ(crossPromo->initialized, 0);
}

}  // namespace
}  // namespace Orvanta::AdsEngine
