#include "ads/engine/admob/AdmobBackfillAdUnit.h"

#include <gtest/gtest.h>

#include <set>

#include "ads/engine/AdsEngineTexts.h"
#include "ads/engine/testing/AdmobStandInFixture.h"
#include "core/tools/SessionManager.h"
#include "platform/analytics/AnalyticsEventRecorder.h"

namespace Orvanta::AdsEngine {
namespace {

class AdmobBackfillAdUnitTest : public testing::AdmobStandInFixture {
  protected:
    // The lambda holds the shared pointer, so the keys live as long as the unit's callback. A null
    // pointer is passed through as it is and stands for a missing asset.
    void Start(std::shared_ptr<AdmobStaticKeys> keys) {
        FetchRemote();
        unit = std::make_shared<AdmobBackfillAdUnit>(admobProvider, [keys] { return keys; });
        unit->SetAdsController(controller);
        unit->Initialize();
        unit->InternalInitialize();
        Step();
    }
    // Gives the load at most 400 steps of 0.1, so one that never ends fails the assertion instead
    // of hanging the run. ASSERT_TRUE leaves only this helper; the calling test goes on.
    void LoadInterstitial() {
        auto task = unit->LoadInterstitial();
        for (int frame = 0; frame < 400 && !task.IsCompleted(); ++frame)
            Step(0.1f);
        ASSERT_TRUE(task.IsCompleted());
    }
    static std::shared_ptr<AdmobStaticKeys> Keys(std::string high, std::string mid, std::string low) {
        auto keys = std::make_shared<AdmobStaticKeys>();
        keys->InterHighAndroid = std::move(high);
        keys->InterMidAndroid = std::move(mid);
        keys->InterLowAndroid = std::move(low);
        // Differs from the Android ids on purpose: a unit that took the iOS set would ask for
        // "ios-high" and fail the comparisons.
        keys->InterHighIos = "ios-high";
        return keys;
    }
    void TearDown() override {
        unit.reset();
        AdmobStandInFixture::TearDown();
    }
    std::vector<std::string> InterstitialLoads() const {
        std::vector<std::string> loads;
        // The prefix with its trailing space is 17 characters long, so substr(17) leaves just the
        // ad unit id.
        for (const std::string& call : admob.Calls())
            if (call.starts_with("LoadInterstitial "))
                loads.push_back(call.substr(17));
        return loads;
    }

    std::shared_ptr<AdmobBackfillAdUnit> unit;
};

struct PlanCase {
    // Becomes the end of the gtest name, so it must be unique in the table and made of letters and
    // digits.
    const char* name;
    std::vector<std::string> keys;  // high, mid, low; none: no asset
    std::set<std::string> failing;
    // The expected requests in order, those that fail included.
    std::vector<std::string> loads;
    std::string tag;  // of the ad that is ready; empty when none is
};

class AdmobBackfillPlanTest : public AdmobBackfillAdUnitTest,
                              public ::testing::WithParamInterface<PlanCase> {};

TEST_P(AdmobBackfillPlanTest, ThePlanGoesFromHighToLowAndStopsAtTheFirstFill) {
    const PlanCase& c = GetParam();
    // Failures are keyed by ad unit id and set before the unit starts, so they are in place for
    // its first request.
    for (const std::string& adUnit : c.failing)
        admob.Loads(adUnit).Fail({3, "No fill."});
    // A list that is not empty must have three entries, with "" for a position that has no id.
    Start(c.keys.empty() ? nullptr : Keys(c.keys[0], c.keys[1], c.keys[2]));
    LoadInterstitial();
    EXPECT_EQ(InterstitialLoads(), c.loads);
    EXPECT_EQ(unit->IsInterstitialReady(), !c.tag.empty());
    if (!c.tag.empty()) {
        EXPECT_EQ(unit->CurrentRequestTag(), c.tag);
    }
}

// In OnlyLowFills "high" is asked for and fails, the empty mid position is passed over without a
// request, and "low" fills: the loads are high, low and the tag is backfill_low.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdmobBackfillPlanTest,
    ::testing::Values(
        PlanCase{"AllFill", {"high", "mid", "low"}, {}, {"high"}, "backfill_high"},
        PlanCase{"HighFails", {"high", "mid", "low"}, {"high"}, {"high", "mid"}, "backfill_mid"},
        PlanCase{"NoHigh", {"", "mid", "low"}, {}, {"mid"}, "backfill_mid"},
        PlanCase{"OnlyLowFills", {"high", "", "low"}, {"high"}, {"high", "low"}, "backfill_low"},
        PlanCase{"NoneFills", {"high", "mid", "low"}, {"high", "mid", "low"}, {"high", "mid", "low"}, ""},
        PlanCase{"NoAsset", {}, {}, {}, ""}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

TEST_F(AdmobBackfillAdUnitTest, ItIsReadyAtStartWithoutTheSdkAndHasNoRewardedAds) {
    Start(Keys("high", "mid", "low"));
    EXPECT_TRUE(unit->StateService()->Inited());
    EXPECT_TRUE(admob.Calls().empty()) << "nothing asked of the SDK";
    // No frame is stepped before the next check, so the task must already be complete when it is
    // returned.
    auto rewarded = unit->LoadRewarded();
    EXPECT_TRUE(rewarded.IsCompleted());
    EXPECT_FALSE(unit->IsRewardedReady());
    EXPECT_EQ(unit->GetRewardedMaxPriceRevenue(), 0);
    ASSERT_EQ(unit->Plan().size(), 3u);
    EXPECT_EQ(unit->Plan()[0].AdUnitId, "high") << "the Android set";
}

TEST_F(AdmobBackfillAdUnitTest, TheShowReportNamesTheSessionBothRevenuesAndTheDefaultTag) {
    Start(Keys("high", "mid", "low"));
    LoadInterstitial();
    Core::Tools::SessionManager::SetSessionID("session-7");
    // Drops what the start and the load may have recorded, so the single event counted below is
    // the show report.
    Analytics::AnalyticsEventRecorder::Clear();
    unit->ReportBackfillShow(0.004);
    const auto& events = Analytics::AnalyticsEventRecorder::Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, Texts::kBackfillShowEvent);
    std::vector<std::string> keys;
    for (const auto& [key, value] : events[0].Parameters)
        keys.push_back(key);
    // Compared as a list, so the order of the parameters counts as well as their names.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"session_id", "backfill_revenue", "mediation_revenue", "ad_tag"}));
    EXPECT_EQ(std::get<std::string>(events[0].Parameters.at("session_id")), "session-7");
    EXPECT_DOUBLE_EQ(std::get<double>(events[0].Parameters.at("backfill_revenue")), 0.0001);
    EXPECT_DOUBLE_EQ(std::get<double>(events[0].Parameters.at("mediation_revenue")), 0.004);
    // The "high" ad has filled by now, yet the report carries "default" and not backfill_high.
    EXPECT_EQ(std::get<std::string>(events[0].Parameters.at("ad_tag")), "default");
}

}  // namespace
}  // namespace Orvanta::AdsEngine
