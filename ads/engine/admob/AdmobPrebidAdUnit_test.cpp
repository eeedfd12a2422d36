#include "ads/engine/admob/AdmobPrebidAdUnit.h"

#include <gtest/gtest.h>

#include "ads/engine/AdsEngineTexts.h"
#include "ads/engine/testing/AdmobStandInFixture.h"

namespace Orvanta::AdsEngine {
namespace {

// Prices are in millionths, so 2'500'000 reads back as a revenue of 2.5. The first field is 0
// throughout; the tests tell requests apart by ad unit id and price.
AdUnitRequest Request(std::string adUnitId, double price, std::string tag = "t") {
    return {0, std::string(Texts::kAdmobPrebidNetworkCode), std::move(adUnitId), price, std::move(tag)};
}

class AdmobPrebidAdUnitTest : public testing::AdmobStandInFixture {
  protected:
    void Start(std::map<std::string, std::string> remote = {}) {
        // Comes first because InternalInitialize reads the test device ids from the remote values.
        FetchRemote(std::move(remote));
        unit = std::make_shared<AdmobPrebidAdUnit>(admobProvider);
        unit->SetAdsController(controller);
        unit->Initialize();
        unit->InternalInitialize();
        // The SDK reports its start through a callback, so frames run until the unit says it is
        // initialized.
        StepUntil([&] { return unit->StateService()->Inited(); });
        // Listens to interstitials only: a failed rewarded load leaves `failures` as it was.
        unit->Events().OnInterstitialLoadFailed.Add(
            [this](const std::string& error) { failures.push_back(error); });
        unit->Events().OnInterstitialImpressionTracked.Add(
            [this](const Ads::AdInfo& info) { impressions.push_back(info); });
    }
    // A failed load completes its task as well, so passing the assertion says nothing about
    // whether an ad is there. The limit of 400 steps of 0.1 lies well above the time-outs used
    // here.
    void Load(AdUnitRequest request, bool rewarded = false) {
        auto task =
            rewarded ? unit->LoadRewarded(std::move(request)) : unit->LoadInterstitial(std::move(request));
        for (int frame = 0; frame < 400 && !task.IsCompleted(); ++frame)
            Step(0.1f);
        ASSERT_TRUE(task.IsCompleted());
        Step();
    }
    void TearDown() override {
        unit.reset();
        AdmobStandInFixture::TearDown();
    }

    std::shared_ptr<AdmobPrebidAdUnit> unit;
    std::vector<std::string> failures;
    std::vector<Ads::AdInfo> impressions;
};

TEST(AdmobPriceToRevenue, IsThePriceInMillionthsWithAFloorForNoPrice) {
    struct Case {
        double price;
        double revenue;
    };
    // The floor of 0.0001 replaces only a price of zero or less. A price of 1 stays at 0.000001,
    // although that is below the floor.
    for (const Case& c : {Case{2'500'000, 2.5}, Case{1, 0.000001}, Case{0, 0.0001}, Case{-300, 0.0001}}) {
        SCOPED_TRACE(c.price);
        EXPECT_DOUBLE_EQ(PriceToRevenue(c.price), c.revenue);
    }
}

TEST_F(AdmobPrebidAdUnitTest, ARequestsAdIsReadyAtTheRequestsPriceAndPaysWhatTheSdkSays) {
    Start();
    // Set apart from the request's price on purpose: the unit offers the ad at 2.5, while the
    // impression must carry the SDK's 4200 millionths, 0.0042.
    admob.SetPaidValue("inter-a", {4200, "USD", sdks::admob::PrecisionType::Precise});
    EXPECT_EQ(unit->GetInterstitialMaxPriceRevenue(), 0);
    Load(Request("inter-a", 2'500'000));
    ASSERT_TRUE(unit->IsInterstitialReady());
    EXPECT_DOUBLE_EQ(unit->GetInterstitialMaxPriceRevenue(), 2.5);
    EXPECT_EQ(unit->GetRewardedMaxPriceRevenue(), 0);

    bool closed = false;
    ASSERT_TRUE(unit->ShowInterstitial("win", [&] { closed = true; }));
    Wait(2.2);
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].Platform(), "Admob");
    EXPECT_EQ(impressions[0].ADUnitIdentifier(), "inter-a");
    EXPECT_DOUBLE_EQ(impressions[0].Revenue(), 0.0042);
    EXPECT_EQ(impressions[0].ApplovinRevenuePrecision(), "Precise");
    ASSERT_TRUE(admob.TapClose());
    Step();
    EXPECT_TRUE(closed);
    // A shown ad is used up: once closed it is neither ready nor priced until another load.
    EXPECT_FALSE(unit->IsInterstitialReady());
    EXPECT_EQ(unit->GetInterstitialMaxPriceRevenue(), 0);
}

TEST_F(AdmobPrebidAdUnitTest, AFailedLoadIsReportedWithTheFixedTextAndNotRetried) {
    Start();
    // Only the first attempt fails, so a retry would fill and show up as a ready ad or as a second
    // load.
    admob.Loads("inter-a").FailOnce({3, "No fill."});
    admob.Loads("reward-a").FailOnce({3, "No fill."});
    Load(Request("inter-a", 1000));
    Load(Request("reward-a", 1000), true);
    // One entry, as the rewarded failure is not recorded here, and with the unit's fixed text in
    // place of the SDK's "No fill."
    EXPECT_EQ(failures, std::vector<std::string>{std::string(Texts::kAdmobLoadFailed)});
    EXPECT_FALSE(unit->IsInterstitialReady());
    EXPECT_FALSE(unit->IsRewardedReady());
    // Long enough for a delayed retry to show itself in the count below.
    Wait(60);
    EXPECT_EQ(Loads("reward-a"), 1) << "the facade plans the next request";
}

TEST_F(AdmobPrebidAdUnitTest, ANewLoadDestroysTheAdBefore) {
    Start();
    Load(Request("inter-a", 1000));
    Load(Request("inter-b", 3000));
    // "inter-b" must not be in the list: it is the ad now held, and its price of 3000 gives the
    // 0.003 below.
    EXPECT_EQ(admob.DestroyedAds(), std::vector<std::string>{"inter-a"});
    EXPECT_DOUBLE_EQ(unit->GetInterstitialMaxPriceRevenue(), 0.003);
}

TEST_F(AdmobPrebidAdUnitTest, AnInterstitialIsNotReadyOffline) {
    Start();
    Load(Request("inter-a", 1000));
    // Nothing is loaded between the two switches, so the ad that is ready again is the one loaded
    // before.
    SetOnline(false);
    EXPECT_FALSE(unit->IsInterstitialReady());
    SetOnline(true);
    EXPECT_TRUE(unit->IsInterstitialReady());
}

TEST_F(AdmobPrebidAdUnitTest, ARewardedAdsPaidEventGrantsTheRewardBeforeTheImpression) {
    Start();
    // A price of 0 still gives a ready ad, valued at the floor.
    Load(Request("reward-a", 0), true);
    ASSERT_TRUE(unit->IsRewardedReady());
    EXPECT_DOUBLE_EQ(unit->GetRewardedMaxPriceRevenue(), 0.0001);
    // All three callbacks write to one list, which makes their order relative to each other
    // visible.
    std::vector<std::string> order;
    unit->Events().OnRewardedImpressionTracked.Add(
        [&](const Ads::AdInfo&) { order.push_back("impression"); });
    ASSERT_TRUE(unit->ShowRewardedVideo(
        "hint", [&] { order.push_back("closed"); }, [&] { order.push_back("reward"); }));
    Wait(2.2);
    ASSERT_TRUE(admob.TapClose());
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"reward", "impression", "closed"}));
}

TEST_F(AdmobPrebidAdUnitTest, ALoadWithoutCompletionFailsAtTheTimeOutAndTheNextLoadServes) {
    // Shortens the default of 10, and stays far below the limit in Load, so the task ends by the
    // unit's time-out.
    Start({{"ads_adunits_timeout", "3"}});
    // The SDK gives neither success nor failure for this load; the failure reported below comes
    // from the unit itself.
    admob.HoldNextCompletions("inter-a");
    Load(Request("inter-a", 1000));
    EXPECT_EQ(failures, std::vector<std::string>{std::string(Texts::kAdmobLoadFailed)});
    Load(Request("inter-b", 2000));
    EXPECT_TRUE(unit->IsInterstitialReady());

    // "inter-a" now arrives while "inter-b" is held. Had it taken the place, the revenue would
    // read 0.001 and not 0.002.
    admob.ReleaseHeldCompletions();
    Steps(3);
    EXPECT_EQ(admob.DestroyedAds(), std::vector<std::string>{"inter-a"}) << "the late ad is not kept";
    EXPECT_TRUE(unit->IsInterstitialReady());
    EXPECT_DOUBLE_EQ(unit->GetInterstitialMaxPriceRevenue(), 0.002);
}

// An empty `configured` also means that the SDK gets no configuration call at all.
struct TestIdsCase {
    bool testMode;
    std::string remote;
    std::vector<std::string> configured;
};

class AdmobPrebidTestIdsTest : public AdmobPrebidAdUnitTest,
                               public ::testing::WithParamInterface<TestIdsCase> {};

TEST_P(AdmobPrebidTestIdsTest, TestDeviceIdsGoToTheSdkOnlyInTestMode) {
    // Must be set before Start, which runs the initialization that reads it.
    admobProvider->testMode = GetParam().testMode;
    Start({{"admob_test_device_ids", GetParam().remote}});
    EXPECT_EQ(admob.Configuration().TestDeviceIds, GetParam().configured);
    // The first call shows that the configuration precedes Initialize. The expected text is
    // written out for the one case with ids, so a further case with other ids needs its own.
    EXPECT_EQ(admob.Calls().front(), GetParam().configured.empty() ? "Initialize"
                                                                   : "SetRequestConfiguration "
                                                                     "dev-1 dev2");
}

// In the last case the spaces go first, giving "dev-1,,dev2,,", and the split then drops the empty
// parts. " , ," shrinks to commas alone and gives no ids.
INSTANTIATE_TEST_SUITE_P(Cases, AdmobPrebidTestIdsTest,
                         ::testing::Values(TestIdsCase{false, "a,b", {}}, TestIdsCase{true, "", {}},
                                           TestIdsCase{true, " , ,", {}},
                                           TestIdsCase{true, " dev-1, ,dev 2,,", {"dev-1", "dev2"}}));

}  // namespace
}  // namespace Orvanta::AdsEngine
