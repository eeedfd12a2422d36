#include "platform/analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/AppFixture.h"
#include "sdks/firebase/FirebaseAnalyticsControl.h"

namespace Orvanta::Analytics {
namespace {

using sdks::firebase::LoggedEvent;
using sdks::firebase::Parameter;

class AnalyticsManagerTest : public engine::testing::AppFixture {
  protected:
    const std::vector<LoggedEvent>& Sent() const {
        return sdks::firebase::FirebaseAnalyticsControl::Current().Events();
    }
};

TEST_F(AnalyticsManagerTest, FirebaseGetsEveryKindOfValueInOrderWithoutTheAbsentOnes) {
    EventParameters parameters;
    parameters.Add("text", std::string("en:-3"));
    parameters.Add("none", std::monostate{});
    parameters.Add("small", std::int32_t{-3});
    parameters.Add("big", std::int64_t{1} << 40);
    parameters.Add("ratio", 0.25f);
    parameters.Add("flag", true);
    parameters.Add("off", false);
    AnalyticsManager::LogEvent("loading_index_restored", parameters, AnalyticPlatforms::Firebase);

    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], (LoggedEvent{"loading_index_restored",
                                      {{"text", "en:-3"},
                                       {"small", std::int64_t{-3}},
                                       {"big", std::int64_t{1} << 40},
                                       {"ratio", 0.25},
                                       {"flag", std::int64_t{1}},
                                       {"off", std::int64_t{0}}}}));
}

TEST_F(AnalyticsManagerTest, DefaultParametersFollowUnlessIgnoredAndNeverReplaceTheEventsOwn) {
    AnalyticsParameters configuration;
    configuration.DefaultParamsGetters = std::make_shared<ParameterGetters>();
    configuration.DefaultParamsGetters->Add("level", [] { return ParameterValue(std::int32_t{12}); });
    configuration.DefaultParamsGetters->Add("mode", [] { return ParameterValue(std::string("daily")); });
    AnalyticsManager::PreInitialize(configuration);
    EventParameters parameters;
    parameters.Add("mode", std::string("quiz"));

    AnalyticsManager::LogEvent("a", parameters, AnalyticPlatforms::Firebase);
    AnalyticsManager::LogEvent("b", parameters, AnalyticPlatforms::Firebase, true);
    AnalyticsManager::LogEvent("c", parameters, AnalyticPlatforms::Adjust);

    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_EQ(Sent()[0], (LoggedEvent{"a", {{"mode", "quiz"}, {"level", std::int64_t{12}}}}));
    EXPECT_EQ(Sent()[1], (LoggedEvent{"b", {{"mode", "quiz"}}}));
}

// The preference, not the event's name, decides: an event sent once under one key may still go under another.
TEST_F(AnalyticsManagerTest, LogOnceSendsOncePerPreferenceKeyAndLeavesTheKeySet) {
    EventParameters parameters;
    parameters.Add("level_count", std::int32_t{7});
    engine::PlayerPrefs::SetInt("already_sent", 1);

    AnalyticsManager::LogOnce("milestone", "milestone", parameters, AnalyticPlatforms::Firebase);
    AnalyticsManager::LogOnce("milestone", "milestone", parameters, AnalyticPlatforms::Firebase);
    AnalyticsManager::LogOnce("milestone", "other_key", parameters, AnalyticPlatforms::Firebase);
    AnalyticsManager::LogOnce("earlier", "already_sent", parameters, AnalyticPlatforms::Firebase);

    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_EQ(Sent()[0], (LoggedEvent{"milestone", {{"level_count", std::int64_t{7}}}}));
    EXPECT_EQ(Sent()[1].name, "milestone");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("milestone"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("other_key"), 1);
}

}  // namespace
}  // namespace Orvanta::Analytics
