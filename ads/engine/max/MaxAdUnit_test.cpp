#include "ads/engine/max/MaxAdUnit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ads/engine/AdsEngineServers.h"
#include "ads/engine/testing/MaxStandInFixture.h"
#include "core/tools/SessionManager.h"
#include "engine/net/testing/TestHttpServer.h"

namespace Orvanta::AdsEngine {
namespace {

using sdks::mediation::MaxErrorCode;
using sdks::mediation::MaxErrorInfo;

// The two errors are kept apart because the unit treats them differently: a pass of nothing but no
// fills uses up no attempt and leaves the wait as it was, while failed loads make the pass count.
const MaxErrorInfo kNoFill{MaxErrorCode::NoFill, "no fill"};
const MaxErrorInfo kFailed{MaxErrorCode::AdLoadFailed, "failed"};
// Floors per thousand impressions.
const char* kFloors = R"({"a": 1, "b": 1.5, "c": 3, "d": 5, "e": 8})";

// The unit is a borrowed raw pointer, null until Start, so the helpers that read it may be called
// only after that.
class MaxAdUnitTest : public testing::MaxStandInFixture {
  protected:
    // The unit made, started and its SDK initialised.
    void Start(std::map<std::string, std::string> remote = {}, float storedRevenue = 0) {
        // Remote values and stored revenue go in before the unit is made, and the controller
        // before Initialize. The closing wait matters because the tests load straight away and
        // need the SDK to be ready.
        Prepare(std::move(remote), storedRevenue);
        unit = MakeUnit().get();
        unit->SetAdsController(controller);
        unit->Initialize();
        unit->InternalInitialize();
        StepUntil([&] { return unit->StateService()->Inited(); });
    }
    // An ad unit can have a slot that is empty, so both the key and the optional value are
    // checked.
    bool Loaded(const std::string& adUnit) const {
        const auto& slots = unit->LoadedInterstitials();
        auto found = slots.find(adUnit);
        return found != slots.end() && found->second.has_value();
    }
    // A missing floor list gives no ids, just as an empty one would; a test that must tell the two
    // apart asks FloorList itself.
    std::vector<std::string> FloorIds() const {
        std::vector<std::string> ids;
        for (const FloorEntry& entry : unit->FloorList().value_or(std::vector<FloorEntry>{}))
            ids.push_back(entry.AdUnitId);
        return ids;
    }

    MaxAdUnit* unit = nullptr;
};

TEST_F(MaxAdUnitTest, StartUpCallsTheSdkInOrder) {
    platform->testBuild = true;
    platform->platformId = "gaid-1";
    keys->SetDeviceAsTestAutomatically = true;
    Start({{"ads_multi_inters_disable_b2b", "1"}, {"ads_multi_inters_config_gp", R"({"x": 1, "y": 2})"}});
    const std::string user = engine::App::Current().GetPlatform().device.uniqueIdentifier;
    // The whole list is compared, so a missing, extra or moved call fails. The settings come
    // before InitializeSdk, with SetMuted alone after it. The disable_b2b value is made of the
    // configured ad unit ids, x and y, joined by a comma without their floors.
    const std::vector<std::string> expected{"SetDoNotSell false",
                                            "SetVerboseLogging false",
                                            "SetSdkKey sdk-key",
                                            "SetUserId " + user,
                                            "SetTestDeviceAdvertisingIdentifiers gaid-1",
                                            "SetExtraParameter disable_b2b_ad_unit_ids x,y",
                                            "SetExtraParameter use_legacy_safe_area true",
                                            "InitializeSdk",
                                            "SetMuted false"};
    EXPECT_EQ(control.Calls(), expected);
}

TEST_F(MaxAdUnitTest, WithoutAStoredRevenueOnlyTheMainAdUnitLoadsAndANoFillIsNotRetried) {
    // Only the first load fails, so a retry would have filled the slot. The count of 1 and the
    // unit not being ready together show that none took place.
    control.Loads("main").FailOnce(kNoFill);
    Start({{"ads_multi_inters_config_gp", kFloors}});
    auto load = unit->LoadInterstitial();
    EXPECT_TRUE(unit->IsInterstitialLoadRunning());
    unit->LoadInterstitial();  // a second run does not start
    Wait(3);
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_FALSE(unit->IsInterstitialLoadRunning());
    EXPECT_EQ(Loads("main"), 1);
    EXPECT_FALSE(unit->IsInterstitialReady());
    // Floors are configured, but with no stored revenue there is nothing to centre them on, so no
    // list is made.
    EXPECT_FALSE(unit->FloorList());
}

TEST_F(MaxAdUnitTest, TheFloorListCentresOnTheStoredRevenue) {
    Start({{"ads_multi_inters_config_gp", kFloors}}, 0.002f);  // 2 per thousand
    unit->LoadInterstitial().Forget();
    Step();
    // Around 2 the list takes the nearest floor above, c at 3, goes down through b at 1.5 and a at
    // 1, and ends with main, which has no floor. d at 5 and e at 8 stay out.
    EXPECT_EQ(FloorIds(), (std::vector<std::string>{"c", "b", "a", "main"}));
    EXPECT_EQ(unit->SessionFloor(), 0.002f);
}

TEST_F(MaxAdUnitTest, PassesRetryEachPositionUpToItsAttemptsWithADoublingWait) {
    for (const char* id : {"a", "b", "c"})
        control.Loads(id).Fail(kFailed);
    // The counts go by place in the list, not by ad unit: c stands first and gets two attempts,
    // and the last count, 1, serves b and a alike.
    Start({{"ads_multi_inters_config_gp", kFloors}, {"ads_adunits_retry_counts", "[2, 1]"}}, 0.002f);
    unit->LoadInterstitial().Forget();
    Wait(7);  // a pass: four loads of 0.5 s, each followed by a second
    EXPECT_EQ(Loads("c"), 1);
    EXPECT_EQ(Loads("b"), 1);
    EXPECT_EQ(Loads("a"), 1);
    EXPECT_TRUE(Loaded("main"));
    // Counted from the start, the first pass ends at about 6 s and the second begins 10 s later,
    // at 16 s. The checks at 15 s and 19 s stand on either side of it.
    Wait(8);
    EXPECT_EQ(Loads("c"), 1) << "the first wait is 10 s";
    Wait(4);
    EXPECT_EQ(Loads("c"), 2);
    EXPECT_EQ(Loads("b"), 1) << "one attempt at the second position and beyond";
    EXPECT_EQ(Loads("a"), 1);
    // A doubled wait would be 20 s, so 30 s more is long enough for a third request for c to show.
    // main filled in the first pass and is passed over afterwards.
    Wait(30);
    EXPECT_FALSE(unit->IsInterstitialLoadRunning()) << "the main ad unit holds an ad after the last attempt";
    EXPECT_EQ(Loads("c"), 2);
    EXPECT_EQ(Loads("main"), 1);
}

TEST_F(MaxAdUnitTest, PassesWhereEveryFailureIsANoFillNeitherCountNorLengthenTheWait) {
    for (const char* id : {"a", "b", "c", "main"})
        control.Loads(id).Fail(kNoFill);
    Start({{"ads_multi_inters_config_gp", kFloors}, {"ads_adunits_retry_counts", "[1]"}}, 0.002f);
    unit->LoadInterstitial().Forget();
    // A pass takes about 6 s and the wait is 10 s, so passes begin at 0, 16 and 32 s, and the
    // checks at 6.5, 16.5 and 32.5 s fall just after. A wait doubled to 20 s would move the third
    // pass to 42 s and leave the last count at 2.
    Wait(6.5);
    EXPECT_EQ(Loads("c"), 1);
    Wait(10);
    EXPECT_EQ(Loads("c"), 2) << "the pass did not count: its one attempt again";
    Wait(16);
    EXPECT_EQ(Loads("c"), 3) << "and the wait stays 10 s";
}

TEST_F(MaxAdUnitTest, TheFirstFillOfTheFirstSessionClimbsOnceAndItsAdUnitsJoinTheList) {
    // The climb belongs to the first session, so the session number is set before the unit starts.
    Core::Tools::SessionManager::SetSessionNumber(1);
    control.SetRevenue("c", 0.004);  // 4 per thousand: the climb looks above 4
    control.Loads("d").Fail(kFailed);
    Start({{"ads_multi_inters_config_gp", kFloors}, {"ads_up_mid_count", "3"}}, 0.002f);
    unit->LoadInterstitial().Forget();
    Wait(30);
    // Between 4 and the top: d (5) and e (8): the lower middle d fails, then below 5 nothing is left.
    EXPECT_EQ(Loads("d"), 1);
    EXPECT_EQ(Loads("e"), 0);
}

TEST_F(MaxAdUnitTest, AClimbThatFillsJoinsTheListTheNextPassesWalk) {
    Core::Tools::SessionManager::SetSessionNumber(1);
    control.SetRevenue("c", 0.004);
    Start({{"ads_multi_inters_config_gp", kFloors}, {"ads_up_mid_count", "3"}}, 0.002f);
    unit->LoadInterstitial().Forget();
    Wait(30);
    // d (5) fills, then between 5 and the top only e (8) is left.
    EXPECT_EQ(Loads("d"), 1);
    EXPECT_EQ(Loads("e"), 1);
    // Ad units found by the climb go behind main in the order they filled; they are not sorted in
    // by floor.
    EXPECT_EQ(FloorIds(), (std::vector<std::string>{"c", "b", "a", "main", "d", "e"}));
}

TEST_F(MaxAdUnitTest, TheHighestRevenueIsShownAndADisplayCancelsTheRun) {
    // Different revenues, with c the highest, make the choice at display visible. The no fill of a
    // leaves a position open, so the run is still going when the ad is shown.
    control.SetRevenue("c", 0.0035);
    control.SetRevenue("b", 0.0016);
    control.SetRevenue("main", 0);
    control.Loads("a").Fail(kNoFill);
    Start({{"ads_multi_inters_config_gp", kFloors}, {"ads_adunits_retry_counts", "[3]"}}, 0.002f);
    unit->LoadInterstitial().Forget();
    Wait(7);
    ASSERT_TRUE(Loaded("c"));
    EXPECT_TRUE(Loaded("main")) << "a revenue of 0 still counts as an ad";
    EXPECT_TRUE(unit->IsInterstitialReady());
    EXPECT_DOUBLE_EQ(unit->GetInterstitialMaxPriceRevenue(), 0.0035);
    EXPECT_TRUE(unit->IsInterstitialLoadRunning());
    EXPECT_TRUE(unit->ShowInterstitial("level_end", nullptr));
    EXPECT_EQ(control.Calls().back(), "ShowInterstitial c");
    // Two steps let the display be reported and the cancelled run wind up before it is checked.
    Step();
    Step();
    EXPECT_FALSE(unit->IsInterstitialLoadRunning()) << "the display cancelled the run";
    Wait(2.1);
    EXPECT_TRUE(control.TapClose());
    Step();
    // Closing empties the slot that was shown and leaves b's ad for the next display.
    EXPECT_FALSE(Loaded("c"));
    EXPECT_TRUE(Loaded("b"));
}

TEST_F(MaxAdUnitTest, RevenueMemoryKeepsTheFirstRevenueAndTheImpressionMedian) {
    control.SetRevenue("main", 0.003);
    Start();
    unit->LoadInterstitial().Forget();
    Wait(2);
    EXPECT_FLOAT_EQ(store->GetFirstRevenue(), 0.003f);
    // Each round shows and closes one ad, which adds one impression. With two values the median is
    // the mean of both: (0.001 + 0.005) / 2 = 0.003.
    for (double revenue : {0.001, 0.005}) {
        control.SetRevenue("main", revenue);
        unit->LoadInterstitial().Forget();
        Wait(2);
        ASSERT_TRUE(unit->ShowInterstitial("p", nullptr));
        Wait(2.5);
        control.TapClose();
        Step();
    }
    EXPECT_FLOAT_EQ(store->GetFirstRevenue(), 0.003f) << "written once";
    EXPECT_FLOAT_EQ(store->GetAverageRevenue(), 0.003f) << "the median of 0.001 and 0.005";
}

TEST_F(MaxAdUnitTest, InLoadedAverageModeTheHighestLoadedRevenueIsTheAverageUntilANewSession) {
    control.SetRevenue("main", 0.004);
    Start({{"ads_max_load_as_average", "1"}});
    unit->LoadInterstitial().Forget();
    Wait(2);
    // In this mode a load is enough to set the stored average; nothing has been shown yet.
    EXPECT_FLOAT_EQ(store->GetAverageRevenue(), 0.004f);
    EXPECT_DOUBLE_EQ(unit->SessionMaxLoadedRevenue(), 0.004);
    watcher->OnNewSession();
    // A new session sets the floor back to -1 and drops the list, but the highest loaded revenue
    // is taken from the ad still held, so it does not fall to 0.
    EXPECT_EQ(unit->SessionFloor(), -1);
    EXPECT_FALSE(unit->FloorList());
    EXPECT_DOUBLE_EQ(unit->SessionMaxLoadedRevenue(), 0.004) << "the loaded ad's revenue";
}

TEST_F(MaxAdUnitTest, RevenueEventsCarryThePredictionLabelOrTheDefault) {
    engine::net::testing::TestHttpServer server;
    server.SetReply("/predict",
                    engine::net::testing::TestReply().Body(
                        R"({"score": 1.5, "p10": 0.1, "p25": 0.2, "p50": 0.3, "p75": 0.4, "p90": 0.5})"));
    // Set before Start, so that the unit's prediction requests go to the local server.
    AdsEngineServers::Current().PredictionUrl = server.Url("/predict");
    Start();
    std::vector<Ads::AdInfo> impressions;
    unit->Events().OnInterstitialImpressionTracked.Add(
        [&](const Ads::AdInfo& info) { impressions.push_back(info); });
    unit->LoadInterstitial().Forget();
    // The label reads none until an answer arrives, so the test waits for it to change. It then
    // holds the score and the percentiles from p10 up, each with four decimals: 1.5 becomes
    // 1.5000.
    StepUntil([&] { return unit->InterstitialPrediction() != "none"; });
    EXPECT_EQ(unit->InterstitialPrediction(), "1.5000|0.1000|0.2000|0.3000|0.4000|0.5000");
    EXPECT_NE(server.Requests().back().body.find("\"ad_type\":\"interstitial\""), std::string::npos);
    Wait(2);
    ASSERT_TRUE(unit->ShowInterstitial("p", nullptr));
    Step();
    Step();
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].CustomAnalyticsParameters()->at("ad_prediction"),
              Analytics::ParameterValue(std::string("1.5000|0.1000|0.2000|0.3000|0.4000|0.5000")));

    server.SetReply("/predict", engine::net::testing::TestReply().Body("not json"));
    unit->LoadRewarded().Forget();
    // The interstitial's reload asks too, so the rewarded request is found by its body, not by a count.
    StepUntil([&] {
        const auto requests = server.Requests();
        return std::any_of(requests.begin(), requests.end(), [](const auto& request) {
            return request.body.find("\"ad_type\":\"rewarded\"") != std::string::npos;
        });
    });
    // none is also the label before an answer, so a second passes to let the unreadable reply be
    // handled first.
    Wait(1);
    EXPECT_EQ(unit->RewardedPrediction(), "none");
}

TEST_F(MaxAdUnitTest, CallbacksOnAWorkerThreadReachTheUnitOnTheMainThread) {
    // With callbacks coming from another thread their arrival is not tied to a number of steps, so
    // each result is awaited with StepUntil.
    control.SetCallbacksOnWorker(true);
    Start();
    auto load = unit->LoadRewarded();
    StepUntil([&] { return load.IsCompleted(); });
    StepUntil([&] { return unit->IsRewardedReady(); });
    EXPECT_DOUBLE_EQ(unit->GetRewardedMaxPriceRevenue(), 0.001);
    unit->LoadInterstitial().Forget();
    StepUntil([&] { return unit->IsInterstitialReady(); });
}

}  // namespace
}  // namespace Orvanta::AdsEngine
