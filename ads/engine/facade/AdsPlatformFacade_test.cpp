#include "ads/engine/facade/AdsPlatformFacade.h"

#include <gtest/gtest.h>

#include "ads/engine/AdsEngineServers.h"
#include "ads/engine/data/PlayerPrefsData.h"
#include "ads/engine/testing/MaxStandInFixture.h"
#include "engine/log/Log.h"
#include "engine/net/testing/TestHttpServer.h"

namespace Orvanta::AdsEngine {
namespace {

class AdsPlatformFacadeTest : public testing::MaxStandInFixture {
  protected:
    AdsPlatformFacadeTest() {
        auto owned = std::make_shared<AdsPlatformFacade>([this] { return MakeUnit(); });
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
    Wait(2.9);
    EXPECT_EQ(Loads("main"), 2) << "replaced before it expired";
    Wait(0.4);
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

}  // namespace
}  // namespace Orvanta::AdsEngine
