#include "ads/engine/facade/AdsPlatformFacade.h"

#include <gtest/gtest.h>

#include "ads/engine/AdsEngineServers.h"
#include "ads/engine/data/PlayerPrefsData.h"
#include "ads/engine/testing/MaxStandInFixture.h"
#include "ads/engine/testing/ScriptedCrossPromoProvider.h"
#include "engine/log/Log.h"
#include "engine/net/testing/TestHttpServer.h"

namespace Orvanta::AdsEngine {
namespace {

class AdsPlatformFacadeTest : public testing::MaxStandInFixture {
  protected:
    AdsPlatformFacadeTest() {
        auto owned = std::make_shared<AdsPlatformFacade>(
            [this] { return MakeUnit(); }, [this] { return std::make_shared<CrossPromoAdUnit>(crossPromo); });
        keptUntilTearDown.insert(keptUntilTearDown.begin(), owned);
        facade = owned.get();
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
        facade->Initialize();
        facade->InternalInitialize();
        StepUntil([&] { return facade->Inited(); });
        Step();
        facade->RecacheAds();
        StepUntil([&] { return facade->IsInterstitialReady() && facade->IsRewardedReady(); });
    }
    void ShowAndClose() {
        ASSERT_TRUE(facade->ShowInterstitial("level_end", [this] { ++closed; }));
        Wait(2.2);
        ASSERT_TRUE(control.TapClose());
        Step();
    }

    std::shared_ptr<testing::ScriptedCrossPromoProvider> crossPromo =
        std::make_shared<testing::ScriptedCrossPromoProvider>();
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
    ASSERT_NE(facade->MediationUnit(), nullptr);
    facade->Initialize();
    facade->InternalInitialize();
    StepUntil([&] { return facade->Inited(); });
    Step();
    EXPECT_EQ(inited, 1);
    provider->OnSdkInitializedEvent();  // a later report of the unit
    Steps(3);
    EXPECT_EQ(inited, 1);
}

TEST_F(AdsPlatformFacadeTest, ShowsGoToAReadyUnitAndNothingReadyAnswersFalseWithoutTheCallback) {
    Prepare();
    facade->Construct(platform, nullptr);
    facade->SetAdsController(controller);
    facade->Initialize();
    EXPECT_FALSE(facade->ShowInterstitial("p", [this] { ++closed; }));
    EXPECT_FALSE(facade->ShowRewardedVideo(
        "p", [this] { ++closed; }, nullptr));
    EXPECT_EQ(closed, 0) << "the controller runs it";
    facade->InternalInitialize();
    StepUntil([&] { return facade->Inited(); });
    facade->RecacheAds();
    StepUntil([&] { return facade->IsInterstitialReady(); });
    EXPECT_FALSE(facade->ShowStaticInterstitial("p", [this] { ++closed; }));
    EXPECT_DOUBLE_EQ(facade->GetInterstitialMaxPriceRevenue(), 0.001);
    ShowAndClose();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(controller.bannerHiddenCauseFullScreen, (std::vector<bool>{true, false}));
}

TEST_F(AdsPlatformFacadeTest, ImpressionsAreCountedAndTheStoredTotalOnTheMainThread) {
    Start();
    control.SetCallbacksOnWorker(true);
    ShowAndClose();
    StepUntil([&] { return PlayerPrefsData::TotalIntersCount() == 1; });
    EXPECT_EQ(facade->InterstitialImpressions(), 1);
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].Platform(), "AppLovin");
}

TEST_F(AdsPlatformFacadeTest, AClosedInterstitialIsReplacedASecondLaterAndAnExpiredOneAtOnce) {
    Start();
    ASSERT_EQ(Loads("main"), 1);
    ShowAndClose();
    Wait(0.8);
    EXPECT_EQ(Loads("main"), 1);
    Wait(0.4);
    EXPECT_EQ(Loads("main"), 2);
    StepUntil([&] { return facade->IsInterstitialReady(); });

    facade->SetInterstitialExpirationTime(3);
    Wait(3.2);
    EXPECT_EQ(Loads("main"), 3);
}

TEST_F(AdsPlatformFacadeTest, AFailedPlanningRequestKeepsThePlanAndThePassGoesOn) {
    engine::ScopedLogCapture log;
    Start({{"prebinnding_on", "1"}});  // no planning server set
    StepUntil([&] {
        return log->Contains("Planning failed; the plan in use stays: [Ads engine] No planning server");
    });
    ShowAndClose();
    Wait(1.2);
    EXPECT_EQ(Loads("main"), 2) << "the pass after the failure was not left running";
    EXPECT_TRUE(facade->InterstitialPlan().Requests.empty());
}

TEST_F(AdsPlatformFacadeTest, ThePlansParametersGoWithTheNextImpressions) {
    engine::net::testing::TestHttpServer server;
    server.SetReply("/plan",
                    engine::net::testing::TestReply().Body(
                        R"({"custom_parameters": [{"key": "exp", "value": "b", "include": true}]})"));
    AdsEngineServers::Current().PlanningUrl = server.Url("/plan");
    Start({{"prebinnding_on", "1"}});
    StepUntil([&] { return !facade->InterstitialPlan().CustomParameters.empty(); });
    ShowAndClose();
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].CustomAnalyticsParameters()->at("exp"),
              Analytics::ParameterValue(std::string("b")));
}

TEST_F(AdsPlatformFacadeTest, CrossPromotionComesFirstForInterstitialsAndLastForRewardedAds) {
    crossPromo->interstitials = {std::make_shared<testing::ScriptedCreative>("7", 0.5f)};
    crossPromo->rewarded = {std::make_shared<testing::ScriptedCreative>("8", 0.5f)};
    Start({{"crosspromo_on", "1"}});
    ASSERT_NE(facade->CrossPromoUnit(), nullptr);
    StepUntil([&] { return facade->CrossPromoUnit()->IsInterstitialReady(); });
    EXPECT_EQ(crossPromo->floors, std::vector<double>{0.001})
        << "the floor is the best revenue of the others";
    ASSERT_TRUE(facade->MediationUnit()->IsInterstitialReady());

    ASSERT_TRUE(facade->ShowInterstitial("level_end", [this] { ++closed; }));
    ASSERT_TRUE(crossPromo->lastView);
    crossPromo->lastView->appear.Invoke();
    crossPromo->lastView->close.Invoke();
    Step();
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].Platform(), "Crosspromo");
    EXPECT_TRUE(facade->MediationUnit()->IsInterstitialReady())
        << "the mediation's ad stays for the next show";

    StepUntil([&] {
        return facade->CrossPromoUnit()->IsRewardedReady() && facade->MediationUnit()->IsRewardedReady();
    });
    crossPromo->lastView.reset();
    ASSERT_TRUE(facade->ShowRewardedVideo(
        "shop", [this] { ++closed; }, nullptr));
    EXPECT_FALSE(crossPromo->lastView) << "the mediation's rewarded ad goes first";
}

TEST_F(AdsPlatformFacadeTest, WithCrossPromotionOffNoCrossPromotionUnitExists) {
    Start({{"crosspromo_on", "0"}});
    EXPECT_EQ(facade->CrossPromoUnit(), nullptr);
    EXPECT_EQ(crossPromo->initialized, 0);
}

}  // namespace
}  // namespace Orvanta::AdsEngine
