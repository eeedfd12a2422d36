/*
 * Calls the operations of WindowsAnalyticsService and compares what comes out with fixed
 * expectations. The first group of tests reads the events accepted for Firebase as a plain list.
 * The catalogue test watches two points of the path for each call: the event recorder, where the
 * parameters keep their types, and the platform recording, where the default parameters have been
 * added. The last test calls the static mappings directly with values outside their enums.
 * GoogleTest builds a new fixture for each test, so every TEST_F has its own service object.
 */
#include "gametools/WindowsAnalyticsService.h"

#include <gtest/gtest.h>

#include "core/tools/SessionManager.h"
#include "engine/testing/AppFixture.h"
#include "platform/analytics/AnalyticsEventRecorder.h"
#include "platform/analytics/testing/AcceptedEvents.h"
#include "platform/analytics/testing/AnalyticsFixture.h"

namespace Client::Analytics {
namespace {

using com::orvanta::quintavo::KeyboardType;
using Orvanta::Localizations::SystemLanguageOrvanta;
using sdks::firebase::LoggedEvent;

// The service member holds no state, so the tests here may send several events through it and read
// them back together at the end.
class WindowsAnalyticsServiceTest : public engine::testing::AppFixture {
  protected:
    WindowsAnalyticsService service;
};

// The four rows cover the different ways in which "old" and "new" get their text: two ordinary
// names, the game-screen exception, the Turkish names and a value outside the enum.
TEST_F(WindowsAnalyticsServiceTest, KeyboardUpdatesNameBothTypesThePlacementAndTheLanguageCode) {
    struct Case {
        KeyboardType from;
        KeyboardType to;
        std::string placement;
        SystemLanguageOrvanta language;
        LoggedEvent sent;
    };
    // In the second row the old type is QWERTY, yet "old" is "undefined", because the placement
    // "game_screen" overrides it. The third and fourth rows start from TURKISH_F_IOS and
    // TURKISH_F, and both must give "turkish_f". The last row casts 9 to the enum, which matches
    // no named type, so "new" becomes "unknown" while the event is still sent.
    const Case cases[] = {
        {com::orvanta::quintavo::QWERTY,
         com::orvanta::quintavo::AZERTY,
         "settings",
         SystemLanguageOrvanta::French,
         {"keyboard_update",
          {{"old", "QWERTY"}, {"new", "AZERTY"}, {"placement", "settings"}, {"language", "fr"}}}},
        {com::orvanta::quintavo::QWERTY,
         com::orvanta::quintavo::QWERTZ,
         "game_screen",
         SystemLanguageOrvanta::German,
         {"keyboard_update",
          {{"old", "undefined"}, {"new", "QWERTZ"}, {"placement", "game_screen"}, {"language", "de"}}}},
        {com::orvanta::quintavo::TURKISH_F_IOS,
         com::orvanta::quintavo::TURKISH_Q,
         "settings",
         SystemLanguageOrvanta::Turkish,
         {"keyboard_update",
          {{"old", "turkish_f"}, {"new", "turkish_q"}, {"placement", "settings"}, {"language", "tr"}}}},
        {com::orvanta::quintavo::TURKISH_F,
         static_cast<KeyboardType>(9),
         "settings",
         SystemLanguageOrvanta::Turkish,
         {"keyboard_update",
          {{"old", "turkish_f"}, {"new", "unknown"}, {"placement", "settings"}, {"language", "tr"}}}},
    };
    // All the cases are sent before anything is read, so the accepted list must hold them in the
    // order of the table.
    for (const Case& c : cases)
        service.SendKeyboardUpdate(c.from, c.to, c.placement, c.language);

    const auto& sent = Orvanta::Analytics::testing::FirebaseEventsAccepted();
    // The count is asserted before the loop: an extra event would otherwise make the index run
    // past the end of the cases, and a lost one would go unnoticed.
    ASSERT_EQ(sent.size(), std::size(cases));
    for (size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(sent[i], cases[i].sent) << "case " << i;
}

// The values passed here all differ within one event, so a pair of swapped arguments, such as the
// theme id 12 and the level id 1201, shows up as a mismatch.
TEST_F(WindowsAnalyticsServiceTest, TheMenuEventsCarryTheirParametersInOrder) {
    service.SendOpenMenuWindow();
    service.SendGameStartTouch("Fruits", 12, 1201, 3, "game_continue", "main_screen");
    service.SendDailyWelcomePopupShow();
    service.SendDailyWelcomePopupAction("explore");
    service.SendShopAction("main_free_gift", "reward_hint", 2);

    // The level 3 and the amount 2 go in as 32-bit integers but are expected as 64-bit ones,
    // because this list is compared in Firebase's event form. The catalogue test below looks at an
    // earlier point, where the level is still an int.
    const std::vector<LoggedEvent> expected = {
        {"main_screen_show", {}},
        {"game_start_touch",
         {{"themeName", "Fruits"},
          {"theme_id", std::int64_t{12}},
          {"level_id", std::int64_t{1201}},
          {"level", std::int64_t{3}},
          {"type", "game_continue"},
          {"placement", "main_screen"}}},
        {"daily_mode_popup_show", {}},
        {"daily_mode_popup_action", {{"action", "explore"}}},
        {"shop_action",
         {{"placement", "main_free_gift"}, {"action", "reward_hint"}, {"amount", std::int64_t{2}}}},
    };
    // One comparison covers the number of events, their order and their contents. An operation
    // that sent a second event would fail here too.
    EXPECT_EQ(Orvanta::Analytics::testing::FirebaseEventsAccepted(), expected);
}

// The two connection calls take the placement first, while their event lists the reason first. The
// expectations pin both, so the argument order and the parameter order can't be confused.
TEST_F(WindowsAnalyticsServiceTest, SettingsAndAlertEventsCarryTheirNamedParameters) {
    service.SendChangeFontSizePopupOpen();
    // The enum's names differ from the analytics names: Default is sent as "normal", Middle as
    // "medium" and Large as "large". Renaming an enum value must not change the text that is sent.
    for (auto size :
         {com::orvanta::quintavo::Default, com::orvanta::quintavo::Middle, com::orvanta::quintavo::Large})
        service.SendChangeFontSizePopupClosed(size);
    service.SendLanguageUpdate(SystemLanguageOrvanta::English, SystemLanguageOrvanta::Malay);
    service.SendNoConnectionShow("settings");
    service.SendCustomNoConnectionShow("hint", "ad_download");

    const std::vector<LoggedEvent> expected = {
        {"font_size_show", {}},
        {"font_size_close", {{"font_size_old", "normal"}}},
        {"font_size_close", {{"font_size_old", "medium"}}},
        {"font_size_close", {{"font_size_old", "large"}}},
        {"language_update", {{"old", "en"}, {"new", "ms"}}},
        {"no_connection_show", {{"reason", "no_internet"}, {"placement", "settings"}}},
        {"no_connection_show", {{"reason", "ad_download"}, {"placement", "hint"}}},
    };
    EXPECT_EQ(Orvanta::Analytics::testing::FirebaseEventsAccepted(), expected);
}

// Every operation of the catalogue: its event, its parameters in order with their value types (int, long or
// text), and whether the common parameters are added (their "ab_test" stands for them).
class WindowsAnalyticsCatalogueTest : public Orvanta::Analytics::testing::AnalyticsFixture {
  protected:
    WindowsAnalyticsService service;
};

// Each row is run alone and checked twice: first the event as the recorder accepted it, then the
// event as it was delivered to the platform. A new operation of the service needs a new row here,
// since nothing derives the table from the class.
TEST_F(WindowsAnalyticsCatalogueTest, EachOperationSendsItsEventItsTypedParametersAndItsDefaults) {
    namespace pb = com::orvanta::quintavo;
    using Orvanta::Analytics::AnalyticPlatforms;
    using Orvanta::Analytics::ParameterValue;
    using Parameters = std::vector<std::pair<std::string, ParameterValue>>;
    using Text = std::string;
    StartRemoteConfig();
    StartAnalytics();
    // Read once before the table is built, because the first-start row expects exactly this
    // session's id as its "session_id".
    const Text session = Orvanta::Core::Tools::SessionManager::SessionID();
    // The call is stored as a function and not run while the table is built, so that the loop can
    // clear the recorder and take its count just before each one. The "defaults" flag is true
    // unless a row says otherwise; only the first-start language row sets it to false.
    struct Entry {
        std::function<void()> call;
        std::string event;
        Parameters parameters;
        bool defaults = true;
    };
    // The value types matter as much as the values. Level numbers are int and level ids
    // std::int64_t, while a theme id is 64-bit for the game start but text for the quiz and
    // leaderboard events: the quiz calls pass 77 and expect "77". The lambdas capture the service
    // by reference, which holds because they run inside this test.
    const std::vector<Entry> catalogue = {
        {[&] { service.SendOpenMenuWindow(); }, "main_screen_show", {}},
        {[&] { service.SendGameStartTouch("Birds", 4, 402, 2, "game_start", "main_screen"); },
         "game_start_touch",
         {{"themeName", Text("Birds")},
          {"theme_id", std::int64_t{4}},
          {"level_id", std::int64_t{402}},
          {"level", 2},
          {"type", Text("game_start")},
          {"placement", Text("main_screen")}}},
        {[&] { service.SendStatisticsWindowOpen(); }, "statistics_show", {}},
        {[&] { service.SendDailyLevelsWindowOpen(); }, "daily_levels_show", {}},
        {[&] { service.SendDailyCalendarWindowOpen(); }, "daily_calendar_show", {}},
        {[&] { service.SendDailyTrophiesWindowOpen(); }, "daily_trophies_show", {}},
        {[&] { service.SendTrophyAchieved(2, 11); }, "trophy_achieve", {{"type", 2}, {"month", 11}}},
        {[&] { service.SendTrophyClaimed(1, 12); }, "trophy_claim", {{"type", 1}, {"month", 12}}},
        {[&] { service.SendLanguageUpdate(SystemLanguageOrvanta::German, SystemLanguageOrvanta::Swedish); },
         "language_update",
         {{"old", Text("de")}, {"new", Text("sv")}}},
        {[&] { service.SendLanguageUpdateOnStart("pt", SystemLanguageOrvanta::Portuguese); },
         "language_update",
         {{"old", Text("pt")}, {"new", Text("pt")}, {"session_id", session}},
         false},
        {[&] { service.SendChangeFontSizePopupOpen(); }, "font_size_show", {}},
        {[&] { service.SendChangeFontSizePopupClosed(pb::Middle); },
         "font_size_close",
         {{"font_size_old", Text("medium")}}},
        {[&] {
             // With the placement "settings" the old type keeps its name; "game_screen" would turn
             // it into "undefined".
             service.SendKeyboardUpdate(pb::AZERTY, pb::QWERTY, "settings", SystemLanguageOrvanta::French);
         },
         "keyboard_update",
         {{"old", Text("AZERTY")},
          {"new", Text("QWERTY")},
          {"placement", Text("settings")},
          {"language", Text("fr")}}},
        {[&] { service.SendChangeNamePopupShow("Ana"); }, "name_show", {{"userName", Text("Ana")}}},
        {[&] { service.SendChangeNamePopupAction("Ana", "save"); },
         "name_action",
         {{"userName", Text("Ana")}, {"action", Text("save")}}},
        {[&] {
             // The theme id is already text here, unlike in the quiz calls. RANG_GOLD must arrive
             // as league number 1, and the row without theme parameters checks the other end,
             // RANG_BRONZE as 3.
             service.SendLeaderboardWindowShowWithThemeParams("Birds", "4", 402, 2, 31, "challenge_screen",
                                                              pb::RANG_GOLD, 3, 120);
         },
         "leaderboard_show",
         {{"themeName", Text("Birds")},
          {"theme_id", Text("4")},
          {"level_id", std::int64_t{402}},
          {"level", 2},
          {"level_total_mode", 31},
          {"placement", Text("challenge_screen")},
          {"league_number", 1},
          {"league_position", 3},
          {"total_position", 120}}},
        {[&] { service.SendLeaderboardWindowShowWithoutThemeParams("main", pb::RANG_BRONZE, 9, 400); },
         "leaderboard_show",
         {{"placement", Text("main")},
          {"league_number", 3},
          {"league_position", 9},
          {"total_position", 400}}},
        {[&] { service.SendShowQuizMistakePopup(77, 4); },
         "quiz_mistake_show",
         {{"theme_id", Text("77")}, {"level", 4}}},
        {[&] { service.SendQuizMistakePopupAction("again", 77, 4); },
         "quiz_mistake_action",
         {{"action", Text("again")}, {"theme_id", Text("77")}, {"level", 4}}},
        {[&] { service.SendQuizCompletedShow(77, 10); },
         "quiz_completed_show",
         {{"theme_id", Text("77")}, {"level", 10}}},
        {[&] { service.SendQuizCompletedAction(77, 10); },
         "quiz_completed_action",
         {{"theme_id", Text("77")}, {"level", 10}}},
        {[&] { service.SendClassesOpen(); }, "classes_open", {}},
        {[&] { service.SendClassesUpdated(pb::CLASS_B, pb::CLASS_A); },
         "classes_update",
         {{"old_classes", Text("Class B")}, {"new_classes", Text("Class A")}}},
        {[&] { service.SendClassesUpdated(pb::CLASS_A, pb::CLASS_CANDIDATE_EXPERT); },
         "classes_update",
         {{"old_classes", Text("Class A")}, {"new_classes", Text("Candidate Expert")}}},
        {[&] { service.SendExitGameWindowOpen(); }, "exit_game_popup_show", {}},
        {[&] { service.SendExitGameWindowAction("no"); }, "exit_game_popup_action", {{"action", Text("no")}}},
        {[&] { service.SendQuitAppWindowOpen(); }, "quit_app_popup_show", {}},
        {[&] { service.SendQuitAppWindowAction("close"); },
         "quit_app_popup_action",
         {{"action", Text("close")}}},
        {[&] { service.SendStartGamePopupOpen("continue"); },
         "block_start_popup_show",
         {{"type", Text("continue")}}},
        {[&] { service.SendStartGamePopupAction("start", "cancel"); },
         "block_start_popup_action",
         {{"type", Text("start")}, {"action", Text("cancel")}}},
        {[&] { service.SendDailyWelcomePopupShow(); }, "daily_mode_popup_show", {}},
        {[&] { service.SendDailyWelcomePopupAction("close"); },
         "daily_mode_popup_action",
         {{"action", Text("close")}}},
        {[&] { service.SendNoConnectionShow("calendar"); },
         "no_connection_show",
         {{"reason", Text("no_internet")}, {"placement", Text("calendar")}}},
        {[&] { service.SendCustomNoConnectionShow("main", "no_levels"); },
         "no_connection_show",
         {{"reason", Text("no_levels")}, {"placement", Text("main")}}},
    };
    for (const Entry& entry : catalogue) {
        // Names the event in each failure message. Some rows share a name, such as the two
        // "language_update" ones, so the parameters in the message tell them apart.
        SCOPED_TRACE(entry.event);
        // The platform recording is not cleared between rows, so its size before the call is kept
        // and exactly one more event is expected after it.
        const std::size_t before = recording.To(AnalyticPlatforms::Firebase).size();
        // The recorder, in contrast, is emptied before each call, so the accepted event can be
        // read at index 0.
        Orvanta::Analytics::AnalyticsEventRecorder::Clear();
        entry.call();
        const auto& accepted = Orvanta::Analytics::AnalyticsEventRecorder::Events();
        // This must stop the test when it fails, since the next lines read accepted[0].
        ASSERT_EQ(accepted.size(), 1u);
        EXPECT_EQ(accepted[0].Name, entry.event);
        EXPECT_EQ(accepted[0].Platforms, AnalyticPlatforms::Firebase);
        // Copied into a vector of pairs so that it can be compared with the row, order included.
        // The match is exact: a default parameter present at this point would fail it.
        EXPECT_EQ(Parameters(accepted[0].Parameters.begin(), accepted[0].Parameters.end()), entry.parameters);
        const auto delivered = recording.To(AnalyticPlatforms::Firebase);
        ASSERT_EQ(delivered.size(), before + 1);
        // The recorded event had no "ab_test" parameter, so finding it here shows that the
        // defaults are added between recording and delivery. For the first-start row the same line
        // checks that they are absent.
        EXPECT_EQ(delivered.back().parameters.contains("ab_test"), entry.defaults);
    }
}

// The mappings are static and need neither a service nor a running application, so this is a plain
// TEST without a fixture.
TEST(WindowsAnalyticsMappingsTest, UnknownValuesHaveTheirFallbacks) {
    namespace pb = com::orvanta::quintavo;
    EXPECT_EQ(WindowsAnalyticsService::MapRankToLeagueNumber(pb::RANG_SILVER), 2);
    // The formula 3 − league would give −2 for the value 5; the expected 0 shows that values
    // outside the three leagues are caught before it could matter.
    EXPECT_EQ(WindowsAnalyticsService::MapRankToLeagueNumber(static_cast<pb::RankType>(5)), 0);
    EXPECT_EQ(WindowsAnalyticsService::MapClassToString(pb::CLASS_J), "Class J");
    EXPECT_EQ(WindowsAnalyticsService::MapClassToString(pb::CLASS_SENIOR_MAGISTER), "Senior Magister");
    // The two class checks above take both ends of the named range; 19 belongs to no class and
    // must give the fallback text.
    EXPECT_EQ(WindowsAnalyticsService::MapClassToString(static_cast<pb::ClassType>(19)), "unknown");
    EXPECT_EQ(WindowsAnalyticsService::FontSizeName(static_cast<pb::FontSize>(7)), "unknown");
}

}  // namespace
}  // namespace Client::Analytics
