/*
 * Checks the progression events by what the Firebase log accepted, comparing names, values and
 * parameter order rather than calls made. The restart fixture lets one test play a second run over
 * the same installation, which is how the once-only event is told apart from the repeatable ones.
 * The last test sends nothing and looks only at which gameplay contexts yield start arguments.
 */
#include "app/analytics/GameplayProgressionAnalytics.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/testing/RestartFixture.h"
#include "gameplay/common/WordGameplayContexts.h"
#include "platform/analytics/testing/AcceptedEvents.h"

namespace Client::Analytics {
namespace {

using sdks::firebase::LoggedEvent;

class GameplayProgressionAnalyticsTest : public engine::testing::RestartFixture {
  protected:
    // Fetches the log anew at each call, so a check always sees the events accepted up to that
    // moment, including after a restart.
    const std::vector<LoggedEvent>& Sent() const {
        return Orvanta::Analytics::testing::FirebaseEventsAccepted();
    }
};

// The themes service reports every looped theme it reaches; the installation hears of it once, also in later
// runs.
TEST_F(GameplayProgressionAnalyticsTest, MainContentCompletionIsSentOncePerInstallation) {
    GameplayProgressionAnalytics analytics;
    analytics.SendMainContentCompleted(120, 12);
    analytics.SendMainContentCompleted(130, 13);
    // An ASSERT leaves the test on a mismatch, so the element access below never touches an empty
    // list.
    ASSERT_EQ(Sent().size(), 1u);
    // The first call's 120 and 12 are expected; the 130 and 13 of the second must leave no trace.
    // The 32-bit arguments are logged as 64-bit integers, hence the explicit types.
    EXPECT_EQ(Sent()[0],
              (LoggedEvent{"main_content_completion",
                           {{"level_count", std::int64_t{120}}, {"theme_count", std::int64_t{12}}}}));

    Restart();
    // A fresh object on purpose: the mark that the event was sent has to outlive both the instance
    // and the run. The empty list also shows that the log starts anew with the restart.
    GameplayProgressionAnalytics{}.SendMainContentCompleted(140, 14);
    EXPECT_TRUE(Sent().empty());
}

// The word events carry the level id as text and, for a failed word, the typed word before the type.
TEST_F(GameplayProgressionAnalyticsTest, WordEventsCarryTheirParametersInOrder) {
    // The level id is 2^53 + 1, the first whole number a double cannot hold; passing through one
    // would turn it into 9007199254740992 and fail the text comparison.
    const GameLifecycle::Data::IWordProgressionAnalytics::WordEvent word{
        3, 9007199254740993, 2, "Animals", "17", "OTTER", "words"};
    struct Case {
        const char* name;
        std::optional<std::string> result;
        LoggedEvent expected;
    };
    const std::vector<Case> cases = {
        {"solved", std::nullopt,
         LoggedEvent{"game_word_end",
                     {{"level", std::int64_t{3}},
                      {"level_id", std::string("9007199254740993")},
                      {"try", std::int64_t{2}},
                      {"themeName", std::string("Animals")},
                      {"theme_id", std::string("17")},
                      {"answer", std::string("OTTER")},
                      {"type", std::string("words")}}}},
        {"failed", std::string("OTTRE"),
         LoggedEvent{"game_word_fail",
                     {{"level", std::int64_t{3}},
                      {"level_id", std::string("9007199254740993")},
                      {"try", std::int64_t{2}},
                      {"themeName", std::string("Animals")},
                      {"theme_id", std::string("17")},
                      {"answer", std::string("OTTER")},
                      {"result", std::string("OTTRE")},
                      {"type", std::string("words")}}}},
    };
    GameplayProgressionAnalytics analytics;
    // Calls go through the interface, the way a caller that knows only the word reports would make
    // them.
    GameLifecycle::Data::IWordProgressionAnalytics& words = analytics;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is not cleared between cases, so each one checks from its own offset: 0 for the
        // solved word, 2 for the failed one.
        const std::size_t before = Sent().size();
        // Each word is reported every time, not once per installation.
        for (int time = 0; time < 2; ++time) {
            // The presence of a result picks the event, so the solved case goes through the sender
            // that has no result to pass.
            if (c.result)
                words.SendGameWordFailed(word, *c.result);
            else
                words.SendGameWordEnd(word);
        }
        ASSERT_EQ(Sent().size(), before + 2);
        EXPECT_EQ(Sent()[before], c.expected);
        EXPECT_EQ(Sent()[before + 1], c.expected);
    }
}

// Sent after every main level that leads to the challenge of the day; the level key goes as text.
TEST_F(GameplayProgressionAnalyticsTest, TodayChallengeShowCarriesTheLevelInItsOrder) {
    GameplayProgressionAnalytics analytics;
    analytics.SendTodayChallengeShow("Birds", "17", 9000000000123, 3, 41);
    analytics.SendTodayChallengeShow("Birds", "17", 9000000000124, 4, 42);
    // The second call differs in id, level and total, and is checked by the count alone: a
    // once-only guard would leave one event here.
    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_EQ(Sent()[0], (LoggedEvent{"today_challenge_show",
                                      {{"themeName", std::string("Birds")},
                                       {"theme_id", std::string("17")},
                                       {"level_id", std::string("9000000000123")},
                                       {"level", std::int64_t{3}},
                                       {"level_total_mode", std::int64_t{41}}}}));
}

TEST_F(GameplayProgressionAnalyticsTest, GoalEventsNameTheGoalAndAreSentEachTime) {
    namespace pb = com::orvanta::quintavo;
    GameplayProgressionAnalytics analytics;
    // The names are written out instead of being taken from the enum, so renaming a goal, which
    // would change the reported text, fails here.
    const std::vector<std::pair<pb::GoalType, std::string>> goals = {
        {pb::basic_levels, "basic_levels"},   {pb::any_levels, "any_levels"},
        {pb::daily_levels, "daily_levels"},   {pb::themes_passed, "themes_passed"},
        {pb::words_solved, "words_solved"},   {pb::phrases_solved, "phrases_solved"},
        {pb::facts_learned, "facts_learned"}, {pb::hints_used, "hints_used"},
        {pb::quiz_solved, "quiz_solved"},
    };
    std::vector<LoggedEvent> expected;
    for (const auto& [type, text] : goals) {
        analytics.SendGoalCompleted(type);
        expected.push_back({"goal_completed", {{"type", text}}});
    }
    analytics.SendGoalsCompleted();
    analytics.SendGoalsCompleted();
    expected.push_back({"goals_all_completed", {}});
    expected.push_back({"goals_all_completed", {}});
    // Comparing the whole list fixes order and number together: nine goal events, then two
    // completions without parameters, and nothing extra.
    EXPECT_EQ(Sent(), expected);
}

// The theme and daily levels carry their start arguments into the level reports; the tutorial and the quiz
// carry none, whatever their context holds.
TEST_F(GameplayProgressionAnalyticsTest, StartArgsComeOnlyFromTheThemeAndDailyContexts) {
    GameLifecycle::Data::StartArgs args;
    args.LevelTotalMode = 12;
    args.ThemeName = "Birds";
    GameLifecycle::Data::MainGameplayContext main;
    GameLifecycle::Data::DailyGameplayContext daily;
    GameLifecycle::Data::TutorialGameplayContext tutorial;
    // The tutorial gets the same filled arguments as the other two, so an empty answer for it can
    // only come from the kind of context.
    main.StartArgs = daily.StartArgs = tutorial.StartArgs = args;

    EXPECT_EQ(GameplayProgressionAnalytics::GetStartArgs(main).LevelTotalMode, 12);
    EXPECT_EQ(GameplayProgressionAnalytics::GetStartArgs(daily).ThemeName, "Birds");
    const auto none = GameplayProgressionAnalytics::GetStartArgs(tutorial);
    // The context holds 12 and "Birds", yet the result is zero and an unset name, not an empty
    // text.
    EXPECT_EQ(none.LevelTotalMode, 0);
    EXPECT_FALSE(none.ThemeName.has_value());
}

}  // namespace
}  // namespace Client::Analytics
