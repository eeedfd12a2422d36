/*
 * Checks the level, economy, onboarding and token services at two depths. The first fixture reads
 * events straight from AnalyticsEventRecorder, to pin down names, parameter order and which source
 * of a value wins. The second starts the analytics manager over recording platforms, to see which
 * platform receives an event and what is added on the way. Its later tests also drive the remote
 * configuration through fetches, because the onboarding milestones and the token table depend on
 * the values in force. Order matters there: a service made before or after the configuration is
 * initialised behaves differently.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/analytics/platforms/AdjustAnalyticsPlatform.h"
#include "platform/analytics/services/AdjustTokensService.h"
#include "platform/analytics/services/GameEconomyAnalytics.h"
#include "platform/analytics/services/LevelProgressionAnalytics.h"
#include "platform/analytics/services/OnboardingAnalytics.h"
#include "platform/analytics/testing/AnalyticsFixture.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "sdks/firebase/RemoteConfigControl.h"

namespace Orvanta::Analytics::Services {
namespace {

using Params = LevelProgressionAnalytics::LevelProgressionEventParams;

// The names and values of an event's parameters, in order, as the log writes them.
std::vector<std::pair<std::string, std::string>> Pairs(const AnalyticsEvent& event) {
    // ToLogText puts quotes around texts but not numbers, so the text t7 is expected as "\"t7\""
    // and the number 3 as "3".
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [name, value] : event.Parameters)
        pairs.emplace_back(name, ToLogText(value));
    return pairs;
}

using Expected = std::vector<std::pair<std::string, std::string>>;

class AnalyticsServicesTest : public engine::testing::AppFixture {
  protected:
    // Needs at least one recorded event, since back() on an empty list is undefined. The reference
    // is into the recorder's list, so read it before sending again.
    const AnalyticsEvent& Last() { return AnalyticsEventRecorder::Events().back(); }

    // The base for the level events. "try" starts at 0 so that a test can tell an extra's value
    // from the base's.
    Params level{EventParameters{{"level", 3}, {"theme_id", std::string("t7")}, {"try", 0}}};
};

TEST_F(AnalyticsServicesTest, LevelEventsCopyTheBaseAndLetTheExtrasReplaceEqualNames) {
    LevelProgressionAnalytics analytics;
    // The senders share one signature, so a table of member pointers runs the same checks on each;
    // the name in the failure message tells which one broke.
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
        // "try" changes from 0 to 2 but keeps its third place, while "time_spent", a new name,
        // goes to the end.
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
    // The extra "share" wins over the argument "continue", so the argument serves only as a
    // default.
    analytics.SendWinScreenAction("continue", level, EventParameters{{"action", std::string("share")}});
    EXPECT_EQ(Last().Parameters.at("action"), ParameterValue(std::string("share")));
}

TEST_F(AnalyticsServicesTest, EconomyEventsCarryTheDescriptorsTextForm) {
    GameEconomyAnalytics economy;
    // The descriptor arrives as one text parameter, not as nested values, and its amount is quoted
    // inside that text: 1 becomes "1", and 1.5 in the spend below becomes "1.5".
    economy.SendSSValueGet("main_screen", BuyProductSource{"life", "life", "unit", 1});
    EXPECT_EQ(Last().Name, "ss_value_get");
    EXPECT_EQ(
        Pairs(Last()),
        (Expected{
            {"placement", "\"main_screen\""},
            {"source",
             R"("{"resourse_type": "life", "product_id": "life", "currency": "unit", "amount": "1"}")"}}));

    // The level argument is 12 but the extra says 13. The event reports 13, in the place the
    // argument took, which is why "level" comes before "answer" although the extras list "answer"
    // first.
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

// Three sources are layered, each replacing the one before. For "level", the getter's 40 replaces
// the argument 2; for "mode", the extra "quiz" replaces the getter's "daily".
TEST_F(AnalyticsServicesTest, TheConfiguredGetterTableComesBetweenTheLevelAndTheExtras) {
    AnalyticsParameters configuration;
    configuration.SsValueGetParamsGetters = std::make_shared<ParameterGetters>();
    configuration.SsValueGetParamsGetters->Add("level", [] { return ParameterValue(40); });
    configuration.SsValueGetParamsGetters->Add("mode", [] { return ParameterValue(std::string("daily")); });
    // Hands over the getter tables without starting the platforms; the recorder still sees the
    // events sent below.
    AnalyticsManager::PreInitialize(configuration);

    GameEconomyAnalytics economy;
    economy.SendSSValueGet("shop", BuyProductSource{"hint", "shop_free", "unit", 1}, 2,
                           EventParameters{{"mode", std::string("quiz")}});
    EXPECT_EQ(Last().Parameters.at("level"), ParameterValue(40));
    EXPECT_EQ(Last().Parameters.at("mode"), ParameterValue(std::string("quiz")));
    // The spend has a table of its own, which is not set.
    economy.SendSSValueSpend("shop", BuyProductSink{"hint", "hint", "unit", 1});
    // No level is passed to this spend, so a "level" here could only have leaked from the table
    // for gets.
    EXPECT_FALSE(Last().Parameters.contains("level"));
}

TEST_F(AnalyticsServicesTest, EachEventIsLogged) {
    // The capture has to exist before the event is sent, or the line would be missed.
    engine::ScopedLogCapture log;
    LevelProgressionAnalytics().SendStartGame(level);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Info, "[Analytics] game_start {level: 3, theme_id: \"t7\", try: 0}"));
    // Holds only if the recorder starts the test empty, so events of other tests must not remain
    // in it.
    ASSERT_EQ(AnalyticsEventRecorder::Events().size(), 1u);
}

}  // namespace
}  // namespace Orvanta::Analytics::Services

namespace Orvanta::Analytics::Services {
namespace {

using AP = AnalyticPlatforms;
using Names = std::vector<std::string>;

// The services over a started analytics manager with recording platforms.
class ServicesOverTheManagerTest : public testing::AnalyticsFixture {
  protected:
    // The tests set the count directly to place the player at a chosen level.
    struct Levels : Core::DataModel::ILevelsCompletedDataProvider {
        std::int32_t count = 0;
        std::int32_t LevelsCompleted() const override { return count; }
    };
    // A token source with fixed tokens that counts how often it is asked. As each build of the
    // table asks each provider once, the count equals the number of builds. It is mutable because
    // the interface's method is const.
    struct Table : Interfaces::IAdjustTokens {
        Core::Tools::OrderedDictionary<std::string, std::string> tokens;
        mutable int asked = 0;
        Core::Tools::OrderedDictionary<std::string, std::string> GetAdjustTokens() const override {
            ++asked;
            return tokens;
        }
    };

    // Keeps the delivery's own order, so comparing the names also checks where each source's
    // parameters were placed.
    static Names NamesOf(const testing::Delivery& delivery) {
        Names names;
        for (const auto& [name, value] : delivery.parameters)
            names.push_back(name);
        return names;
    }
    // Both a missing name and a value that is not text throw here, which fails the test.
    static std::string Text(const testing::Delivery& delivery, const std::string& name) {
        return std::get<std::string>(delivery.parameters.at(name));
    }

    // The game's default milestones: empty tokens for 1 and 2.
    static constexpr const char* kMilestones =
        R"({"1": {"gp": "", "ios": ""}, "2": {"gp": "", "ios": ""}, "5": {"gp": "gp5", "ios": "ios5"},
            "10": {"gp": "gp10", "ios": "ios10"}})";
};

TEST_F(ServicesOverTheManagerTest, TheResultScreenAndLivesEventsGoToFirebaseWithTheCommonParameters) {
    StartRemoteConfig();
    StartAnalytics();
    LevelProgressionAnalytics levels;
    const Params level{EventParameters{{"level", 3}}};
    levels.SendLoseScreenShow("no_lives", level);
    // The reason is given twice, "no_lives" as the argument and "quit" among the extras; the check
    // on events[1] expects "quit".
    levels.SendLoseScreenAction("no_lives", "retry", level, EventParameters{{"reason", std::string("quit")}});
    levels.SendOutOfLivesPopupShow();
    levels.SendOutOfLivesPopupAction("close",
                                     EventParameters{{"action", std::string("watch_ad")}, {"lives", 0}});

    const auto events = recording.To(AP::Firebase);
    ASSERT_EQ(events.size(), 4u);
    // The common parameters "session_id" and "ab_test" follow the event's own, even when the event
    // has none, as events[2] shows.
    EXPECT_EQ(NamesOf(events[0]), (Names{"level", "reason", "session_id", "ab_test"}));
    EXPECT_EQ(NamesOf(events[1]), (Names{"level", "reason", "action", "session_id", "ab_test"}));
    EXPECT_EQ(Text(events[1], "reason"), "quit") << "the given reason wins";
    EXPECT_EQ(events[2].name, "out_of_lives_popup_show");
    EXPECT_EQ(NamesOf(events[2]), (Names{"session_id", "ab_test"}));
    EXPECT_EQ(NamesOf(events[3]), (Names{"action", "lives", "session_id", "ab_test"}));
    EXPECT_EQ(Text(events[3], "action"), "watch_ad");
    // These events are for Firebase alone; the onboarding events further down reach Adjust as
    // well.
    EXPECT_TRUE(recording.To(AP::Adjust).empty());
}

TEST_F(ServicesOverTheManagerTest,
       TheConversionEventNamesTheSinkBeforeTheSourceAndTheGettersComeBeforeTheExtras) {
    StartRemoteConfig();
    AnalyticsParameters parameters = Platforms();
    parameters.SsValueConvertParamsGetters = std::make_shared<ParameterGetters>();
    parameters.SsValueConvertParamsGetters->Add("level", [] { return ParameterValue(40); });
    parameters.SsValueConvertParamsGetters->Add("mode", [] { return ParameterValue(std::string("daily")); });
    StartAnalytics(parameters);

    // The sink is passed before the source and is expected in that order. The level argument 2
    // gives way to the getter's 40, as in the get event, while "mode" ends as the extra's "quiz".
    GameEconomyAnalytics().SendSSValueConvert("shop", BuyProductSink{"coins", "coins", "unit", 50},
                                              BuyProductSource{"hint", "hint", "unit", 1}, 2,
                                              EventParameters{{"mode", std::string("quiz")}});
    // Uses at(), so a missing delivery throws and fails the test instead of reading past the end.
    const auto event = recording.To(AP::Firebase).at(0);
    EXPECT_EQ(event.name, "ss_value_convert");
    EXPECT_EQ(NamesOf(event),
              (Names{"placement", "sink", "source", "level", "mode", "session_id", "ab_test"}));
    EXPECT_EQ(event.parameters.at("level"), ParameterValue(40));
    EXPECT_EQ(Text(event, "mode"), "quiz");
}

TEST_F(ServicesOverTheManagerTest, OnboardingMilestonesFollowTheRemoteTableOnceItIsRead) {
    StartRemoteConfig({{"onboarding_game_end_events", kMilestones}});
    AnalyticsParameters parameters = Platforms();
    parameters.OnboardingDefaultParams = std::make_shared<ParameterGetters>();
    parameters.OnboardingDefaultParams->Add("step", [] { return ParameterValue(1); });
    StartAnalytics(parameters);
    auto levels = std::make_shared<Levels>();
    OnboardingAnalytics onboarding(levels);

    // 5 is a milestone in the remote table, yet the send below does nothing, because only
    // GetAdjustTokens reads that table and it has not been called so far.
    levels->count = 5;
    onboarding.SendOnboardingGameNEnd();
    EXPECT_TRUE(recording.To(AP::Firebase).empty()) << "the milestones are not read yet";

    // This call has two effects: it returns the tokens and it loads the milestones that
    // SendOnboardingGameNEnd checks afterwards.
    const auto tokens = onboarding.GetAdjustTokens();
    // Of the four milestones only 5 and 10 appear among the tokens. Milestone 1 has no entry but
    // still sends its event below, so having a token is not a condition for sending.
    EXPECT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens.at("onboarding_game_5_end"), "gp5");
    EXPECT_EQ(tokens.at("onboarding_game_10_end"), "gp10");
    // 5 and 1 are milestones and send an event each; 3 is not in the table and sends nothing.
    for (int count : {5, 3, 1}) {
        levels->count = count;
        onboarding.SendOnboardingGameNEnd();
    }
    // "step" is given as 9 here but configured as 1, and the event carries 1. Onboarding is the
    // reverse of the economy events, where the extras replace the getters' values.
    onboarding.SendOnboardingTutorialStart(EventParameters{{"step", 9}, {"kind", std::string("first")}});

    EXPECT_EQ(recording.EventNames(AP::Firebase),
              (Names{"onboarding_game_5_end", "onboarding_game_1_end", "onboarding_tutorial_start"}));
    // The onboarding events go to both platforms, in the same order.
    EXPECT_EQ(recording.EventNames(AP::Adjust), recording.EventNames(AP::Firebase));
    const auto tutorial = recording.To(AP::Firebase)[2];
    EXPECT_EQ(NamesOf(tutorial), (Names{"step", "kind"})) << "no common parameters";
    EXPECT_EQ(tutorial.parameters.at("step"), ParameterValue(1)) << "the getters win";
    EXPECT_EQ(NamesOf(recording.To(AP::Firebase)[0]), (Names{"step"}));
}

TEST_F(ServicesOverTheManagerTest,
       AMilestoneValueThatDoesNotReadGivesNoTokensLoggedOnceAndKeepsTheEarlierTable) {
    StartRemoteConfig({{"onboarding_game_end_events", kMilestones}});
    StartAnalytics();
    auto levels = std::make_shared<Levels>();
    OnboardingAnalytics onboarding(levels);
    // Called for its effect: it loads the good table that must survive the failed reads below.
    onboarding.GetAdjustTokens();

    engine::ScopedLogCapture log;
    // "[1, 2]" is valid JSON but not an object, and "{not json" is not JSON at all; both must be
    // treated as unreadable.
    for (const char* remote : {"[1, 2]", "{not json", ""}) {
        sdks::firebase::RemoteConfigControl::Current().SetServiceValues(
            {{"onboarding_game_end_events", remote}});
        RemoteConfig::RemoteConfigManager::FetchRemote();
        // Steps frames until the fetched values are in force, so that the tokens are not asked for
        // while the earlier values still apply.
        StepsUntil([] { return RemoteConfig::RemoteConfigManager::FetchedAndActivated(); });
        EXPECT_TRUE(onboarding.GetAdjustTokens().empty()) << remote;
    }
    // Every pass of the loop fails to read, but only the first may warn, so the failure does not
    // fill the log on each fetch.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "onboarding_game_end_events"));
    EXPECT_FALSE(log->Contains("gp5")) << "tokens stay out of the log";
    // 10 comes from the table read before the loop. Its event shows that a failed read empties the
    // tokens returned but leaves the milestones in place.
    levels->count = 10;
    onboarding.SendOnboardingGameNEnd();
    EXPECT_EQ(recording.EventNames(AP::Firebase), (Names{"onboarding_game_10_end"}));
}

// The table is built when the remote configuration is initialised and rebuilt once after the first
// successful fetch; the milestone tokens replace the core configuration's of the same name.
TEST_F(ServicesOverTheManagerTest, TheTokenTableMergesTheSourcesAndIsRebuiltOnceAfterTheFirstFetch) {
    auto core = std::make_shared<Table>();
    // "onboarding_game_5_end" is also among the milestones, so the two sources clash on it;
    // "game_win" exists only here and must pass through unchanged.
    core->tokens = {{"game_win", "core-win"}, {"onboarding_game_5_end", "core-5"}};
    auto levels = std::make_shared<Levels>();
    auto onboarding = std::make_shared<OnboardingAnalytics>(levels);
    // The delay leaves frames between the initialisation and the end of the fetch, so the build
    // after each can be counted separately.
    sdks::firebase::RemoteConfigControl::Current().Fetch().Succeed(sdks::Timing::AfterFrames(30));
    // The order of the sources is the order of precedence: onboarding comes last, so its tokens
    // replace the core's. Nothing is built yet, as the remote configuration is not initialised.
    AdjustTokensService service({core, onboarding});
    EXPECT_TRUE(service.AdjustTokens().empty());

    sdks::firebase::RemoteConfigControl::Current().SetServiceValues(
        {{"onboarding_game_end_events", kMilestones}});
    RemoteConfig::RemoteConfigManager::RegisterValues(RemoteConfig::ModuleRemoteValues::Defaults());
    FirebaseManagers::FirebaseManager::Initialize();
    RemoteConfig::RemoteConfigManager::Initialize();
    StepsUntil([] { return RemoteConfig::RemoteConfigManager::IsInitialized(); });
    EXPECT_EQ(core->asked, 1);
    // The two entries are the core's own, with "core-5" still in force.
    EXPECT_EQ(service.AdjustTokens().size(), 2u) << "the defaults give no milestones";
    StepsUntil([] { return RemoteConfig::RemoteConfigManager::FetchedAndActivated(); });
    EXPECT_EQ(core->asked, 2);
    // The rebuild after the fetch replaces "core-5" with the milestone's "gp5".
    EXPECT_EQ(service.AdjustTokens().at("onboarding_game_5_end"), "gp5");
    EXPECT_EQ(service.AdjustTokens().at("game_win"), "core-win");
    // The platform holds the same merged table as the service, since each build hands it over
    // whole.
    EXPECT_EQ(AdjustAnalyticsPlatform::GetTokens().at("onboarding_game_10_end"), "gp10");

    RemoteConfig::RemoteConfigManager::FetchRemote();
    StepsUntil([] { return RemoteConfig::RemoteConfigManager::FetchedAndActivated(); });
    // The fetch handler removed itself at its first notification, so a second fetch causes no
    // third build.
    EXPECT_EQ(core->asked, 2);
    // A service made once the fetched values are in force builds its table once.
    AdjustTokensService late({core});
    // The new service finds the configuration initialised and builds in its constructor, taking
    // the count from 2 to 3. The earlier service is still alive and asks the same source, so the
    // count covers both.
    EXPECT_EQ(core->asked, 3);
    RemoteConfig::RemoteConfigManager::FetchRemote();
    StepsUntil([] { return RemoteConfig::RemoteConfigManager::FetchedAndActivated(); });
    // The late service did not subscribe to the fetch event, because the fetched values were in
    // force when it was made.
    EXPECT_EQ(core->asked, 3);
}

}  // namespace
}  // namespace Orvanta::Analytics::Services
