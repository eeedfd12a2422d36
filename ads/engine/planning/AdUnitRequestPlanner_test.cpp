/*
 * Runs the planner against a test HTTP server and checks both directions: the order and text of
 * the posted fields, and how different answers end. The fixture points PlanningUrl at the server,
 * Plan steps the engine until the task is done, and Fields splits the last posted body back into
 * names and values. A test sets the reply for /plan first, then plans, then looks at the request
 * or the result.
 */
#include "ads/engine/planning/AdUnitRequestPlanner.h"

#include <gtest/gtest.h>

#include "ads/engine/AdsEngineServers.h"
#include "ads/engine/testing/AdsEngineFixture.h"
#include "ads/engine/testing/TestPlatformProvider.h"
#include "core/tools/GeoTool.h"
#include "engine/loop/App.h"
#include "engine/net/UrlEscape.h"
#include "engine/net/testing/TestHttpServer.h"

namespace Orvanta::AdsEngine {
namespace {

using engine::net::testing::TestReply;
using RemoteConfig::CoreModuleRemoteKey;

class AdUnitRequestPlannerTest : public testing::AdsEngineFixture {
  protected:
    AdUnitRequestPlannerTest() { AdsEngineServers::Current().PlanningUrl = server.Url("/plan"); }

    // Returns the task rather than its result, so a test can look at a fault as well as at a plan.
    engine::Task<AdUnitRequestPlan> Plan(PlanRequest request) {
        auto task = planner.Plan(std::move(request), platform);
        StepUntil([&] { return task.IsCompleted(); }, 2000);
        return task;
    }
    // The posted fields as "name=value", in order.
    std::vector<std::string> Fields() const {
        std::vector<std::string> fields;
        const std::string body = server.Requests().back().body;
        std::size_t start = 0;
        // The <= lets a body that ends in '&' still yield its last, empty field; an empty body
        // yields one empty field.
        while (start <= body.size()) {
            std::size_t end = body.find('&', start);
            if (end == std::string::npos)
                end = body.size();
            // Unescaped only after the split, so an escaped '&' inside a value does not cut the
            // field in two.
            fields.push_back(engine::net::UnescapeUrlPercent(body.substr(start, end - start)));
            start = end + 1;
        }
        return fields;
    }

    engine::net::testing::TestHttpServer server;
    testing::TestPlatformProvider platform;
    AdUnitRequestPlanner planner{[](CoreModuleRemoteKey key) {
        return key == CoreModuleRemoteKey::ab_test_name ? std::string("test_a") : std::string("group_b");
    }};
};

Ads::AdInfo Ad(double revenue, std::string network) {
    Ads::AdInfo::Fields fields;
    fields.Platform = "AppLovin";
    fields.ADUnitIdentifier = "unit-1";
    fields.NetworkName = std::move(network);
    fields.Revenue = revenue;
    fields.Currency = "EUR";
    return Ads::AdInfo(std::move(fields));
}

TEST_F(AdUnitRequestPlannerTest, TheRequestCarriesTheNumbersThenTheTextsInOrder) {
    server.SetReply("/plan", TestReply().Body("{}"));
    AdUnitRequestPlan previous;
    // The last two flags are IncludeInImpressions and SendBack: "dropped" has only the first set,
    // so it must not appear in the form.
    previous.CustomParameters = {{"kept", std::string("k1"), false, true},
                                 {"dropped", std::int64_t(4), true, false},
                                 {"score", 0.5, false, true}};
    PlanRequest request;
    request.UserId = "user-9";
    request.Type = Ads::AdType::Rewarded;
    // This is 1.5 micros, which tells truncation (1) from rounding (2).
    request.LastImpression = Ad(0.0000015, "mintegral");
    request.CurrentAd = Ad(0.002, "vungle");
    request.ImpressionsThisRun = 2;
    request.TotalImpressions = 40;
    request.AttributionNetwork = "organic";
    request.PreviousPlan = previous;
    Plan(request);
    const std::string country = Core::Tools::GeoTool::GetCountryCode();
    const std::string app = engine::App::Current().GetPlatform().application.identifier;
    // The locale is taken from the posted field itself, so the list fixes only its name and place;
    // a separate check below makes sure it is not empty.
    const std::vector<std::string> expected{
        "last_revenue_micros=1",  // truncated, not rounded
        "impressions_run=2",
        "impressions_total=40",
        "current_revenue_micros=2000",
        "user_id=user-9",
        "country=" + country,
        "locale=" + Fields()[6].substr(7),
        "ad_type=rewarded",
        "last_currency=EUR",
        "last_ad_unit=unit-1",
        "last_platform=AppLovin",
        "last_network=mintegral",
        "attribution_network=organic",
        "platform=android",
        "app_id=" + app,
        "current_network=vungle",
        "ab_test_name=test_a",
        "ab_test_group=group_b",
        "kept=k1",
        "score=0.5",
    };
    EXPECT_EQ(Fields(), expected);
    EXPECT_FALSE(Fields()[6].substr(7).empty());
    EXPECT_EQ(server.Requests().back().method, "POST");
}

// A default PlanRequest has neither a last impression nor a current ad, and its type is
// Interstitial.
TEST_F(AdUnitRequestPlannerTest, WithoutAdsTheRevenuesAreMinusOneAndTheTextsTheirDefaults) {
    server.SetReply("/plan", TestReply().Body("{}"));
    PlanRequest request;
    request.UserId = "u";
    Plan(request);
    const auto fields = Fields();
    EXPECT_EQ(fields[0], "last_revenue_micros=-1");
    EXPECT_EQ(fields[3], "current_revenue_micros=-1");
    EXPECT_EQ(fields[7], "ad_type=interstitial");
    EXPECT_EQ(fields[8], "last_currency=USD");
    EXPECT_EQ(fields[9], "last_ad_unit=unknown");
    EXPECT_EQ(fields[10], "last_platform=unknown");
    EXPECT_EQ(fields[11], "last_network=unknown");
    EXPECT_EQ(fields[15], "current_network=unknown");
    // Four numbers and fourteen texts; with an empty previous plan nothing is appended.
    EXPECT_EQ(fields.size(), 18u);
}

// The requests keep the server's order: priority 2 stays ahead of priority 1, so reading does not
// sort.
TEST_F(AdUnitRequestPlannerTest, TheAnswerIsReadAsAPlan) {
    server.SetReply("/plan", TestReply().Body(R"({"requests": [
        {"priority": 2, "network": "admob_prebid", "ad_unit_id": "p-2", "price": 1500000, "tag": "t2"},
        {"priority": 1, "network": "other", "ad_unit_id": "o-1", "price": 0}],
      "custom_parameters": [{"key": "exp", "value": "b", "include": true, "send_back": true}]})"));
    auto plan = Plan({}).GetResult();
    ASSERT_EQ(plan.Requests.size(), 2u);
    EXPECT_EQ(plan.Requests[0], (AdUnitRequest{2, "admob_prebid", "p-2", 1500000, "t2"}));
    EXPECT_EQ(plan.Requests[0].PlatformName(), "AdmobPrebid");
    EXPECT_EQ(plan.Requests[1].PlatformName(), "none");
    ASSERT_EQ(plan.CustomParameters.size(), 1u);
    EXPECT_EQ(plan.ImpressionParameters().at("exp"), Analytics::ParameterValue(std::string("b")));
}

// An unreadable answer must complete the task instead of faulting it. The cases are no text, null,
// an array, a wrong type for the requests and broken JSON.
TEST_F(AdUnitRequestPlannerTest, EmptyAndMalformedAnswersAreEmptyPlans) {
    for (const char* body : {"", "null", "[1, 2]", "{\"requests\": 5}", "{not json"}) {
        server.SetReply("/plan", TestReply().Body(body));
        EXPECT_EQ(Plan({}).GetResult(), AdUnitRequestPlan{}) << body;
    }
}

TEST_F(AdUnitRequestPlannerTest, AFailedOrTimedOutRequestAndAMissingAddressFault) {
    server.SetReply("/plan", TestReply().Status(500));
    EXPECT_TRUE(Plan({}).IsFaulted());
    // Five seconds of delay outlast the planner's three-second limit.
    server.SetReply("/plan", TestReply().Body("{}").Delay(std::chrono::seconds(5)));
    EXPECT_TRUE(Plan({}).IsFaulted());
    AdsEngineServers::Current().PlanningUrl.clear();
    EXPECT_TRUE(Plan({}).IsFaulted());
    // The third call throws before anything is posted, so only the 500 and the delayed reply
    // count.
    EXPECT_EQ(server.RequestCount("POST", "/plan"), 2);
}

}  // namespace
}  // namespace Orvanta::AdsEngine
