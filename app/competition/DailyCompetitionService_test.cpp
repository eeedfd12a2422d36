/*
 * Runs the service against a real window and window manager, with fakes for progress, screens,
 * pictures and analytics. A test sets plain fields on the fakes, opens the window through the
 * fixture, invokes button events directly and then reads what the fakes recorded. Because the
 * service reads progress at each press, a test can change a field between two presses without
 * opening the window again. The cases cover the rows and scores, the title, where each button
 * leads, repeated openings and pictures that come late.
 */
#include "app/competition/DailyCompetitionService.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/testing/FakeNetworkStatus.h"
#include "gameplay/fixtures/CommonGameplayStandIns.h"
#include "screens/routing/PendingGameplayMachine.h"
#include "screens/testing/ScreensFixture.h"
#include "screens/windows/DailyCompetitionWindowTemplate.h"
#include "screens/widgets/menu/PlaceLeaderboardPanel.h"

namespace Client::Managers {
namespace {

namespace pb = com::orvanta::quintavo;
using GameLifecycle::testing::RecordingAlertPopups;
using GameLifecycle::testing::ScriptedSettingsService;
using Scripts::Data::Place;
using StartArgs = GameLifecycle::Data::StartArgs;

// Level keys derive from the theme's key: theme 1 with five levels has the keys 101 to 105, so 101
// in Open is the first level of theme 1.
pb::ThemeData Theme(std::int64_t key, int levels) {
    pb::ThemeData theme;
    theme.set_key(key);
    theme.set_name("Theme " + std::to_string(key));
    for (int i = 0; i < levels; ++i)
        theme.add_levels()->set_key(key * 100 + i + 1);
    return theme;
}

// Answers from public fields that the tests set. CompletedToday fills only the daily record; the
// list of completed themes is a field of its own and has to be set separately.
class FakeRoad final : public ICompetitionRoad {
  public:
    void CheckLastUpdateOfCurrentTheme() override { ++updateChecks; }
    std::vector<ThemeData> LoadedThemes() const override { return loaded; }
    std::vector<ThemeData> CompletedThemesToday() const override { return completed; }
    std::int32_t CurrentThemeLevelIndex() const override { return levelIndex; }
    const pb::DailyChallengeProgressData& DailyChallengeProgress() const override { return daily; }
    std::int32_t TotalCompletedThemesLevels() const override { return totalLevels; }
    bool CurrentLevelWasStarted() const override { return started; }
    // The level number counts from 1, one more than the index. The keys 7 and 701 differ from
    // those in Open's arguments, so a mix-up of the two sources would show.
    AnalyticsParams GetParamsForAnalytics() const override { return {"Theme", 7, 701, levelIndex + 1}; }
    bool IsDailyGoalsEnabled() const override { return goals; }

    // Today's count of completed themes and their recorded points, oldest first.
    void CompletedToday(const std::vector<std::int32_t>& points) {
        daily.set_todaycompletedthemes(static_cast<std::int32_t>(points.size()));
        // Cleared first, so that cases run one after another on the same road don't add up their
        // records.
        daily.clear_completedthemes();
        for (std::int32_t value : points)
            daily.add_completedthemes()->set_rankpoints(value);
    }

    std::vector<ThemeData> loaded;
    std::vector<ThemeData> completed;
    // With an index of 1 the start button plays on by default; a test that wants the leaderboard
    // sets it to 0.
    std::int32_t levelIndex = 1;
    pb::DailyChallengeProgressData daily;
    std::int32_t totalLevels = 11;
    bool started = false;
    bool goals = false;
    int updateChecks = 0;
};

// Opens nothing and records each request together with its way back, so a test can play the return
// by calling the stored function.
class FakeScreens final : public ICompetitionScreens {
  public:
    struct Opening {
        Place place;
        std::function<void()> back;
        LeaderboardAnalyticsParams params;
    };
    // The score of 450 is what the header test expects to find in the place panel.
    PlaceViewData GetPlaceUser() override { return {false, 450, 2, 450, 2}; }
    void OpenLeaderboardWindow(Place place, bool, std::function<void()> back,
                               const LeaderboardAnalyticsParams& params) override {
        leaderboards.push_back({place, std::move(back), params});
    }
    engine::Event<>& OnLeaderboardBackToMenu() override { return backToMenu; }
    void OpenWindowStatistics() override { ++statistics; }

    std::vector<Opening> leaderboards;
    engine::Event<> backToMenu;
    int statistics = 0;
};

// Pictures by theme key; a key without one answers none until it is given.
class FakeImages final : public ICompetitionImages {
  public:
    engine::Task<TexturePtr> GetSmallImage(std::int64_t themeKey) override {
        // Recorded whether or not there is a picture, so the list shows repeated requests too.
        requests.push_back(themeKey);
        const auto found = pictures.find(themeKey);
        // The task already has its result, so a missing picture is a null answer and not a wait.
        return engine::Task<TexturePtr>::FromResult(found == pictures.end() ? nullptr : found->second);
    }
    engine::Event<std::int64_t>& OnSomeImageLoaded() override { return imageLoaded; }
    engine::Event<>& OnAppConfigFetched() override { return appConfig; }
    // Clears both events, as the service calls this when its window starts to hide.
    void RemoveAllListenersOnLoadingEvent() override {
        imageLoaded.RemoveAll();
        appConfig.RemoveAll();
    }
    void UnloadSmallImages() override { ++unloads; }

    std::map<std::int64_t, TexturePtr> pictures;
    std::vector<std::int64_t> requests;
    engine::Event<std::int64_t> imageLoaded;
    engine::Event<> appConfig;
    int unloads = 0;
};

// Keeps only the type and the placement of a touch; the theme and the level are ignored.
class RecordingWindowsAnalytics final : public Analytics::WindowsAnalyticsService {
  public:
    void SendGameStartTouch(const std::string&, std::int64_t, std::int64_t, std::int32_t, const std::string& type,
                            const std::string& placement) override {
        touches.push_back(type + " " + placement);
    }
    std::vector<std::string> touches;
};

// Wires a service to the fakes once for each test. The routing is real, with pending machines
// behind it, so a started game shows as an entry in main's list and nothing is played.
class DailyCompetitionServiceTest : public testing::ScreensFixture {
  protected:
    DailyCompetitionServiceTest() {
        LoadEnglish();
        // The window needs a registered template; without one the service logs an error and opens
        // nothing.
        config->AddWindow("DailyCompetitionWindow", Windows::BuildDailyCompetitionWindowTemplate());
        app->GetPlatform().network = network;
        // The manager belongs to the base fixture, so the pointer gets a deleter that does
        // nothing. The null is the audio manager: the service has to work without sound.
        service.Construct({std::shared_ptr<Orvanta::UI::WindowsManager>(manager, [](auto*) {}), nullptr, settings,
                           road, screens, images, alerts, routing, analytics});
        service.SetOpenMenuCallback([this] { ++menus; });
        // Five themes for at most four rows, so the cut at four is tried as well. None has four
        // levels, which is left to a test of its own.
        road->loaded = {Theme(1, 5), Theme(2, 5), Theme(3, 5), Theme(4, 6), Theme(5, 5)};
    }

    // Opens the window as after a win of level 101. These arguments are the ones that the
    // leaderboard parameters are later compared with.
    Windows::DailyCompetitionWindow& Open(bool animated = false) {
        StartArgs won;
        won.LevelId = 101;
        won.ThemeName = "Theme 1";
        won.ThemeId = "1";
        won.LevelIndex = 1;
        won.LevelTotalMode = 11;
        service.OpenDailyCompetitionWindow(won, animated);
        // Gives the opening time to settle before a test reads texts or presses buttons.
        Steps(60);
        EXPECT_NE(service.Window(), nullptr);
        return *service.Window();
    }
    // Invokes the click event itself, without any input handling, so even a window that has
    // started to hide can be pressed. The null check stops this helper only, not the calling test.
    static void Press(engine::ui::Button* button) {
        ASSERT_NE(button, nullptr);
        button->OnClick().Invoke();
    }
    Widgets::MainTopPanel& Header(Windows::DailyCompetitionWindow& window) { return *window.MainTopPanel(); }

    std::shared_ptr<engine::FakeNetworkStatus> network = std::make_shared<engine::FakeNetworkStatus>();
    std::shared_ptr<FakeRoad> road = std::make_shared<FakeRoad>();
    std::shared_ptr<FakeScreens> screens = std::make_shared<FakeScreens>();
    std::shared_ptr<FakeImages> images = std::make_shared<FakeImages>();
    std::shared_ptr<ScriptedSettingsService> settings = std::make_shared<ScriptedSettingsService>();
    std::shared_ptr<RecordingAlertPopups> alerts = std::make_shared<RecordingAlertPopups>();
    std::shared_ptr<RecordingWindowsAnalytics> analytics = std::make_shared<RecordingWindowsAnalytics>();
    // The only machine whose starts are counted; the others are there to complete the routing.
    std::shared_ptr<Routing::PendingGameplayMachine<StartArgs>> main =
        std::make_shared<Routing::PendingGameplayMachine<StartArgs>>("main");
    std::shared_ptr<Routing::GameplayRouting::UserDataService> user =
        std::make_shared<Routing::GameplayRouting::UserDataService>(
            std::make_shared<Routing::GameplayRouting::UserDataService::UserDataProvider>());
    std::shared_ptr<Routing::GameplayRouting> routing = std::make_shared<Routing::GameplayRouting>(
        main, std::make_shared<Routing::PendingGameplayMachine<Routing::QuizStartArgs>>("quiz"),
        std::make_shared<Routing::PendingGameplayMachine<StartArgs>>("daily"),
        std::make_shared<Routing::PendingGameplayMachine<StartArgs>>("tutorial"), user);
    // Declared after the fakes, so it is destroyed before them and before the base fixture's
    // window manager, while the events it removes its handlers from still exist.
    DailyCompetitionService service;
    int menus = 0;
};

// One day's progress and the four rows expected from it. Scores and statuses need four entries
// each, since both are read by row index.
struct RowsCase {
    const char* name;
    std::vector<std::int32_t> completedPoints;  // today's records, oldest first
    int keptCompleted;                          // the themes service keeps the last three
    std::vector<std::int32_t> scores;
    std::vector<ThemeStatus> statuses;
};

// The rows: today's completed themes with their recorded points (a record of 0 takes the base score), then
// the loaded themes up to four rows, the first in play, the points by place among today's themes.
TEST_F(DailyCompetitionServiceTest, RowsAndScoresFollowTheThemesCompletedToday) {
    using S = ThemeStatus;
    // In the second case the record of 0 at place 1 falls back to the base score of 100. In the
    // last one the rows take records 2, 3 and 4 of five, that is 250, 550 and 550, and the theme
    // in play is at place 3 + 5 - 3 = 5, worth 500.
    const RowsCase cases[] = {
        {"none today", {}, 0, {100, 100, 200, 500}, {S::Active, S::Closed, S::Closed, S::Closed}},
        {"two today", {150, 0}, 2, {150, 100, 200, 500}, {S::Completed, S::Completed, S::Active, S::Closed}},
        {"three today", {150, 150, 250}, 3, {150, 150, 250, 500},
         {S::Completed, S::Completed, S::Completed, S::Active}},
        {"five today", {150, 150, 250, 550, 550}, 3, {250, 550, 550, 500},
         {S::Completed, S::Completed, S::Completed, S::Active}},
    };
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(c.name);
        road->CompletedToday(c.completedPoints);
        road->completed.clear();
        // Keys from 90 up can't be confused with the loaded themes 1 to 5, which the check of the
        // first loaded row relies on.
        for (int i = 0; i < c.keptCompleted; ++i)
            road->completed.push_back(Theme(90 + i, 5));
        const std::vector<DailyCompetitionThemeData> rows = service.CreateData();
        // Stops the test on a wrong count, because the checks below index into the rows.
        ASSERT_EQ(rows.size(), 4u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].Score, c.scores[i]) << i;
            EXPECT_EQ(rows[i].Status, c.statuses[i]) << i;
            // The road's index is 1 and the themes have more than four levels, so the active row
            // shows it unchanged and the others show -1.
            EXPECT_EQ(rows[i].CurrentLevelInTheme, rows[i].Status == S::Active ? 1 : -1) << i;
        }
        // Rows count from 0, so the number of completed themes is also the index of the first
        // loaded one.
        EXPECT_EQ(rows[static_cast<std::size_t>(c.keptCompleted)].ThemeKey, 1) << "the theme in play";
    }
}

// A theme of four levels counts five, the level in play one higher and a theme to come at 0.
TEST_F(DailyCompetitionServiceTest, AFourLevelThemeShowsAsFive) {
    road->loaded = {Theme(3, 4), Theme(4, 4), Theme(5, 6), Theme(6, 5)};
    // The player is at the third of four levels; shown as five, the position becomes 2 + 1 = 3.
    // The two themes with six and five levels stay as they are.
    road->levelIndex = 2;
    const std::vector<DailyCompetitionThemeData> rows = service.CreateData();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].LevelsCount, 5);
    EXPECT_EQ(rows[0].CurrentLevelInTheme, 3);
    EXPECT_EQ(rows[1].LevelsCount, 5);
    EXPECT_EQ(rows[1].CurrentLevelInTheme, 0);
    EXPECT_EQ(rows[2].LevelsCount, 6);
    EXPECT_EQ(rows[2].CurrentLevelInTheme, -1);
}

// The opening fills the window: title by today's count, the next level on the start button, the cards.
TEST_F(DailyCompetitionServiceTest, TheTitleTurnsFromTheFourthThemeOfTheDay) {
    // Three and four are the two sides of the switch.
    for (const auto& [count, title] : std::vector<std::pair<int, std::string>>{
             {3, "Challenge of the day"}, {4, "Today's challenge is done!"}}) {
        SCOPED_TRACE(count);
        road->CompletedToday(std::vector<std::int32_t>(static_cast<std::size_t>(count), 150));
        Windows::DailyCompetitionWindow& window = Open();
        EXPECT_EQ(window.TitleText()->GetText(), title);
        // The road has 11 completed levels, and the button names the one after them.
        EXPECT_EQ(window.StartButtonDescription()->GetText(), "Level 12");
        // The list of completed themes is left empty here, so the first card is the loaded theme 1
        // for both counts.
        EXPECT_EQ(window.ThemeViews()[0]->ThemeKey(), 1);
    }
    // Each of the two openings asks the road for its check once.
    EXPECT_EQ(road->updateChecks, 2);
}

// Start plays on while the theme has a level behind the player; right after a finished theme it opens the
// day's leaderboard, whose back-to-menu leads to the menu; offline, the alert and no game.
TEST_F(DailyCompetitionServiceTest, StartPlaysOnOrOpensTheLeaderboardAfterATheme) {
    Windows::DailyCompetitionWindow& window = Open();
    // Set after the opening and still reflected in the touch, which reads "game_continue": the
    // flag is read at the press.
    road->started = true;
    Press(window.StartButton());
    ASSERT_EQ(main->Starts().size(), 1u);
    EXPECT_EQ(analytics->touches, std::vector<std::string>{"game_continue challenge_screen"});

    network->SetReachability(engine::NetworkReachability::NotReachable);
    Press(window.StartButton());
    // Still one start, from the press made before the connection was lost.
    EXPECT_EQ(main->Starts().size(), 1u) << "offline: no game";
    ASSERT_EQ(alerts->shown.size(), 1u);
    EXPECT_EQ(alerts->shown[0].place, Scripts::Services::NoInternetPlace::DailyChallenge);

    // The network is still down here, yet the leaderboard opens: that path doesn't ask for a
    // connection.
    road->levelIndex = 0;
    Press(window.StartButton());
    ASSERT_EQ(screens->leaderboards.size(), 1u);
    EXPECT_EQ(screens->leaderboards[0].place, Place::LeaderboardInGameplayFlow);
    // 101 comes from the arguments given in Open; the road would have answered 701.
    EXPECT_EQ(screens->leaderboards[0].params.LevelID, 101) << "from the level just won";
    EXPECT_EQ(screens->leaderboards[0].params.ThemeName, "Theme 1");
    // The start press has attached the handler for this event, and it leads to the menu callback.
    screens->backToMenu.Invoke();
    EXPECT_EQ(menus, 1);
}

// The header: the place panel opens the leaderboard with this screen as the way back (unanimated), the
// statistics button the statistics, the settings' back-to-menu the menu.
TEST_F(DailyCompetitionServiceTest, TheHeaderLeadsToTheLeaderboardStatisticsAndSettings) {
    Windows::DailyCompetitionWindow& window = Open(true);
    auto* place = dynamic_cast<Widgets::PlaceLeaderboardPanel*>(Header(window).LeaderboardPanel());
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->Data().TargetScore, 450);
    Press(place->LeaderboardButton());
    ASSERT_EQ(screens->leaderboards.size(), 1u);
    EXPECT_EQ(screens->leaderboards[0].place, Place::DailyChallengeWindow);
    // The stored way back reopens the window without arguments, so the ones from Open must survive
    // it.
    screens->leaderboards[0].back();
    Steps(60);
    EXPECT_EQ(service.LastStartArgs()->LevelId, 101) << "the kept arguments stay";

    // Fetched again from the service, because the reopening may have handed out another window.
    Windows::DailyCompetitionWindow& again = *service.Window();
    Press(Header(again).StatisticsButton());
    EXPECT_EQ(screens->statistics, 1);
    Press(Header(again).SettingsButton());
    EXPECT_EQ(settings->openings, std::vector<Place>{Place::DailyChallengeWindow});
    settings->backToMenu.Invoke();
    EXPECT_EQ(menus, 1);
}

// A press acts once: handlers of an earlier opening of the same window, and back-to-menu subscriptions of
// earlier presses, are gone; after the window starts to hide its buttons do nothing.
TEST_F(DailyCompetitionServiceTest, APressActsOnceAcrossOpeningsAndPresses) {
    Windows::DailyCompetitionWindow& window = Open();
    // The second opening wires the same window again. If the first opening's handlers were still
    // on the button, one press would start two games.
    Open();
    ASSERT_EQ(service.Window(), &window) << "the manager hands out the shown window again";
    Press(window.StartButton());
    EXPECT_EQ(main->Starts().size(), 1u);
    Press(Header(window).StatisticsButton());
    EXPECT_EQ(screens->statistics, 1);

    // Two presses subscribe twice to the settings' event, but the second replaces the first, so
    // the menu opens once.
    Press(Header(window).SettingsButton());
    Press(Header(window).SettingsButton());
    settings->backToMenu.Invoke();
    EXPECT_EQ(menus, 1);

    road->levelIndex = 0;
    Press(window.StartButton());
    Press(window.StartButton());
    screens->backToMenu.Invoke();
    // One opening of the menu came from the settings and one from the leaderboard, although the
    // start button was pressed twice.
    EXPECT_EQ(menus, 2);

    // Only the event is raised and the window itself stays, so its buttons can still be pressed to
    // show that they are no longer wired.
    window.StartHide().Invoke();
    // Back to an index at which the start button would play, so an unchanged count proves that the
    // handler is gone.
    road->levelIndex = 1;
    Press(window.StartButton());
    Press(Header(window).StatisticsButton());
    EXPECT_EQ(main->Starts().size(), 1u);
    EXPECT_EQ(screens->statistics, 1);
}

// Pictures: a cached one at once; one not there yet when the images service reports its theme, and only
// that theme; the app configuration's refresh shows every card's loader.
TEST_F(DailyCompetitionServiceTest, LateIconsArriveWhenTheirThemeIsReported) {
    // Only theme 1 has a picture at the opening; the other three cards are left waiting for
    // theirs.
    auto picture = std::make_shared<engine::ui::Texture>("1_icon", 64, 64);
    images->pictures[1] = picture;
    Windows::DailyCompetitionWindow& window = Open();
    // One request for each row, in row order; the fifth loaded theme has no row and isn't asked
    // for.
    EXPECT_EQ(images->requests, (std::vector<std::int64_t>{1, 2, 3, 4}));
    const auto& cards = window.ThemeViews();
    ASSERT_NE(cards[0]->Icon()->GetSprite(), nullptr);
    EXPECT_EQ(cards[0]->Icon()->GetSprite()->GetTexture(), picture);

    images->pictures[3] = picture;
    // The card asks again, gets nothing and keeps waiting, so this report must leave it without
    // the picture.
    images->imageLoaded.Invoke(2);  // no picture arrived for 2
    images->imageLoaded.Invoke(3);
    // Lets the tasks started by the reports finish before the cards are read.
    Step();
    EXPECT_EQ(cards[2]->Icon()->GetSprite()->GetTexture(), picture);
    EXPECT_NE(cards[1]->Icon()->GetSprite()->GetTexture(), picture);
    const std::size_t requests = images->requests.size();
    // The cards of themes 2 and 4 are still listening, but they pass over a report for another
    // key, so nothing at all is requested.
    images->imageLoaded.Invoke(3);
    EXPECT_EQ(images->requests.size(), requests) << "the arrived picture's listener is gone";

    // The first card already had its picture, and its loader comes back all the same.
    images->appConfig.Invoke();
    EXPECT_FALSE(cards[0]->Icon()->GetGameObject().ActiveSelf()) << "the loader in the picture's place";
}

}  // namespace
}  // namespace Client::Managers
