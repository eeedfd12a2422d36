#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/analytics/services/GameEconomyAnalytics.h"
#include "platform/analytics/services/LevelProgressionAnalytics.h"

namespace Orvanta::Analytics::Services {
namespace {

using Params = LevelProgressionAnalytics::LevelProgressionEventParams;

// The names and values of an event's parameters, in order, as the log writes them.
std::vector<std::pair<std::string, std::string>> Pairs(const AnalyticsEvent& event) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [name, value] : event.Parameters)
        pairs.emplace_back(name, ToLogText(value));
    return pairs;
}

using Expected = std::vector<std::pair<std::string, std::string>>;

class AnalyticsServicesTest : public engine::testing::AppFixture {
  protected:
    const AnalyticsEvent& Last() { return AnalyticsEventRecorder::Events().back(); }

    Params level{EventParameters{{"level", 3}, {"theme_id", std::string("t7")}, {"try", 0}}};
};

TEST_F(AnalyticsServicesTest, LevelEventsCopyTheBaseAndLetTheExtrasReplaceEqualNames) {
    LevelProgressionAnalytics analytics;
    struct Case {
        void (LevelProgressionAnalytics::*send)(const Params&, const EventParameters&);
        const char* name;
    };
    for (const Case& c : {Case{&LevelProgressionAnalytics::SendStartGame, "game_start"},
                          Case{&LevelProgressionAnalytics::SendRestartGame, "game_restart"},
                          Case{&LevelProgressionAnalytics::SendContinueGame, "game_continue"},
                          Case{&LevelProgressionAnalytics::SendQuitGame, "game_quit"},
                          Case{&LevelProgressionAnalytics::SendFailGame, "game_fail"},
                          Case{&LevelProgressionAnalytics::SendWinGame, "game_win"},
                          Case{&LevelProgressionAnalytics::SendWinScreenShow, "win_screen_show"}}) {
        (analytics.*c.send)(level, EventParameters{{"try", 2}, {"time_spent", 75}});
        EXPECT_EQ(Last().Name, c.name);
        EXPECT_EQ(Pairs(Last()),
                  (Expected{{"level", "3"}, {"theme_id", "\"t7\""}, {"try", "2"}, {"time_spent", "75"}}))
            << c.name;
    }
    // The context's base parameters are left as they were.
    EXPECT_EQ(level.BaseParams.at("try"), ParameterValue(0));
}

TEST_F(AnalyticsServicesTest, TheWinScreenActionIsAddedOnlyWhereNoExtraNamesOne) {
    LevelProgressionAnalytics analytics;
    analytics.SendWinScreenAction("continue", level);
    EXPECT_EQ(Pairs(Last()),
              (Expected{{"level", "3"}, {"theme_id", "\"t7\""}, {"try", "0"}, {"action", "\"continue\""}}));
    analytics.SendWinScreenAction("continue", level, EventParameters{{"action", std::string("share")}});
    EXPECT_EQ(Last().Parameters.at("action"), ParameterValue(std::string("share")));
}

TEST_F(AnalyticsServicesTest, EconomyEventsCarryTheDescriptorsTextForm) {
    GameEconomyAnalytics economy;
    economy.SendSSValueGet("main_screen", BuyProductSource{"life", "life", "unit", 1});
    EXPECT_EQ(Last().Name, "ss_value_get");
    EXPECT_EQ(
        Pairs(Last()),
        (Expected{
            {"placement", "\"main_screen\""},
            {"source",
             R"("{"resourse_type": "life", "product_id": "life", "currency": "unit", "amount": "1"}")"}}));

    economy.SendSSValueSpend("hint", BuyProductSink{"hint", "hint", "unit", 1.5}, 12,
                             EventParameters{{"answer", std::string("OWL")}, {"level", 13}});
    EXPECT_EQ(Last().Name, "ss_value_spend");
    EXPECT_EQ(
        Pairs(Last()),
        (Expected{
            {"placement", "\"hint\""},
            {"sink",
             R"("{"resourse_type": "hint", "product_id": "hint", "currency": "unit", "amount": "1.5"}")"},
            {"level", "13"},
            {"answer", "\"OWL\""}}));
}

TEST_F(AnalyticsServicesTest, TheConfiguredGetterTableComesBetweenTheLevelAndTheExtras) {
    AnalyticsParameters configuration;
    configuration.SsValueGetParamsGetters = std::make_shared<ParameterGetters>();
    configuration.SsValueGetParamsGetters->Add("level", [] { return ParameterValue(40); });
    configuration.SsValueGetParamsGetters->Add("mode", [] { return ParameterValue(std::string("daily")); });
    AnalyticsManager::PreInitialize(configuration);

    GameEconomyAnalytics economy;
    economy.SendSSValueGet("shop", BuyProductSource{"hint", "shop_free", "unit", 1}, 2,
                           EventParameters{{"mode", std::string("quiz")}});
    EXPECT_EQ(Last().Parameters.at("level"), ParameterValue(40));
    EXPECT_EQ(Last().Parameters.at("mode"), ParameterValue(std::string("quiz")));
    // The spend has a table of its own, which is not set.
    economy.SendSSValueSpend("shop", BuyProductSink{"hint", "hint", "unit", 1});
    EXPECT_FALSE(Last().Parameters.contains("level"));
}

TEST_F(AnalyticsServicesTest, EachEventIsLogged) {
    engine::ScopedLogCapture log;
    LevelProgressionAnalytics().SendStartGame(level);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Info, "[Analytics] game_start {level: 3, theme_id: \"t7\", try: 0}"));
    ASSERT_EQ(AnalyticsEventRecorder::Events().size(), 1u);
}

}  // namespace
}  // namespace Orvanta::Analytics::Services
