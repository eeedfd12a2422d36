#include "services/leaderboard/LeaderboardDataService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "ads/fixtures/ScriptedAdsController.h"
#include "core/tools/KeyTranslation.h"
#include "data/providers/DM.h"
#include "engine/testing/AppFixture.h"
#include "engine/time/WallClock.h"
#include "gametools/testing/PackagedClasses.h"
#include "model/leaderboard/LeaderboardTime.h"
#include "platform/analytics/testing/AcceptedEvents.h"
#include "sdks/firebase/FirebaseAnalyticsControl.h"
#include "services/progress/testing/WithLiveProgress.h"
#include "services/reload/GlobalReinitService.h"
#include "ui/localization/AppLocalization.h"
#include "ui/windows/fixtures/WindowsScene.h"

namespace Client::Scripts::DataManger::Services {
namespace {

namespace pb = com::orvanta::quintavo;
using engine::DateTime;
using Orvanta::Localizations::AppLocalization;
using Orvanta::Localizations::SystemLanguageOrvanta;
using pb::LeaderboardPlayerData;

// The device is two hours ahead of UTC, so that a day kept in UTC is caught.
const engine::TimeSpan kOffset(2, 0, 0);

// Names a bot's key after the bot: "bot_7" reads "Bot 7".
class BotNames final : public Orvanta::Core::Tools::IKeyTranslator {
  public:
    std::string TranslateKey(std::string_view key, bool) override {
        // The prefix is four characters long, so substr(4) leaves just the number; any other key
        // comes back unchanged.
        if (key.starts_with("bot_"))
            return "Bot " + std::string(key.substr(4));
        return std::string(key);
    }
};

// Tests raise the event themselves and leave the progress service's CompleteTheme uncalled, so the
// scores they check follow from the event alone.
class Themes final : public ILeaderboardThemes {
  public:
    engine::Event<>& OnCompletedTheme() override { return completed; }
    std::tuple<std::optional<std::string>, std::int64_t, std::int64_t, std::int32_t> GetParamsForAnalytics()
        const override {
        return {"Space", 7, 70, 3};
    }
    engine::Event<> completed;
};

class NoFeatures final : public IClassesFeatures {
  public:
    bool IsClassesEnabled() const override { return false; }
    bool IsDailyGoalsEnabled() const override { return false; }
    bool IsQuizEnabled() const override { return false; }
};

class Starter final : public IGameStarter {
  public:
    void StartGame(bool isNewGame) override { starts.push_back(isNewGame); }
    std::vector<bool> starts;
};

// A leaderboard window that keeps what it was given.
class TestLeaderboardWindow final : public ALeaderboardWindow {
  public:
    // Keeps a copy, so a test can read the parameters after the opening call has returned.
    void Initialize(const ViewParams& params) override { given = params; }
    void UpdateView(const std::string& userName) override { names.push_back(userName); }
    // The window has no buttons; tests close it through its back-button or closed event instead.
    engine::ui::Button* PlayButton() const override { return nullptr; }
    engine::ui::Button* BackButton() const override { return nullptr; }
    engine::ui::Button* SettingsButton() const override { return nullptr; }

    ViewParams given;
    std::vector<std::string> names;
};

// A fixed zone keeps the calendar day the same whatever zone the machine running the tests is in.
engine::AppOptions Options(std::shared_ptr<engine::ManualWallClock> clock) {
    engine::AppOptions options;
    options.wallClock = std::move(clock);
    options.timeZone = engine::TimeZone::Fixed(kOffset);
    return options;
}

struct ManualClock {
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>();
};

// The windows of a device whose clock the test sets.
class ClockedWindows : protected ManualClock,
                       public engine::testing::AppFixture,
                       protected Orvanta::UI::testing::WindowsScene {
  protected:
    // ManualClock is the first base and bases are constructed in order, so clock already exists
    // when it is passed here. The options get a copy of the pointer, which means that the
    // application and the test share one clock.
    ClockedWindows() : AppFixture(Options(clock)) {}
};

class LeaderboardDataServiceTest : public testing::WithLiveProgress<ClockedWindows> {
  protected:
    LeaderboardDataServiceTest() {
        // The time is set before any service is constructed, so none of them sees the clock's
        // initial value.
        SetLocalTime(DateTime(2026, 3, 10, 9, 0, 0));
        AddWindow<TestLeaderboardWindow>("TestLeaderboardWindow", Orvanta::UI::WindowLayersEnum::Fullscreen);
        ClassesDataService::Collaborators classesParts;
        classesParts.progressDataService = progressDataService;
        classesParts.classesConfig = Tools::Classes::testing::PackagedClasses();
        classesParts.featuresStateService = std::make_shared<NoFeatures>();
        classes->Construct(std::move(classesParts));
        // The window manager is passed as a shared pointer with an empty owner: the service can
        // use it but does not keep it alive. The scene is a base of this fixture and so outlives
        // the fixture's own pointer to the service.
        service->Construct({
            std::shared_ptr<Orvanta::UI::WindowsManager>(std::shared_ptr<void>(), manager),
            userDataService,
            progressDataService,
            std::make_shared<::Client::DataManger::AppDataProvider::BotsDataProvider>(),
            classes,
            themes,
            nullptr,
            starter,
            nullptr,
            std::make_shared<::Client::Analytics::WindowsAnalyticsService>(),
            nullptr,
            adsController,
            std::make_shared<
                ::Client::Services::Windows::WindowSource<ALeaderboardWindow, TestLeaderboardWindow>>(),
        });
    }

    void SetLocalTime(DateTime local) {
        // The local time is labelled UTC first so that no zone conversion is applied, then the
        // offset is taken off: 09:00 on the device becomes 07:00 UTC.
        clock->Set((DateTime::SpecifyKind(local, engine::DateTimeKind::Utc) - kOffset).ToTimePoint());
    }
    // Loading comes before listening, so that a theme event finds a record to change. The two
    // frames let work queued by both calls run.
    void Start() {
        service->LoadData();
        service->AddListener();
        Steps(2);
    }
    // Refers to the live record, so a value needed for a later comparison must be copied first, as
    // BotIds does.
    const pb::LeaderBoardDataProgress& Record() const { return service->Record(); }
    // The record as it was last written to the progress file.
    pb::LeaderBoardDataProgress Stored() {
        // Gives a save running in the background some frames to finish before the file is read.
        Steps(5);
        // Call this only after something has been saved, because the loaded optional is
        // dereferenced directly. The result is returned by value, as the loaded progress ends with
        // this statement.
        return Await(progressProvider->LoadProgressAsync(AppLocalization::CurrentLanguage()))
            ->leaderboarddata();
    }
    // A set drops duplicates and is ordered, so its size counts distinct bots and its two ends are
    // the lowest and highest id.
    std::set<std::int32_t> BotIds() const {
        std::set<std::int32_t> ids;
        for (const auto& bot : Record().bots())
            ids.insert(bot.id());
        return ids;
    }
    TestLeaderboardWindow* Window() const { return manager->GetCachedWindowByType<TestLeaderboardWindow>(); }
    static const std::vector<sdks::firebase::LoggedEvent>& Sent() {
        return Orvanta::Analytics::testing::FirebaseEventsAccepted();
    }

    engine::ScopedLogCapture log;
    BotNames botNames;
    // Refers to botNames and is therefore declared after it: it is created later and destroyed
    // earlier.
    Orvanta::Core::Tools::ScopedKeyTranslator installedNames{botNames};
    std::shared_ptr<ClassesDataService> classes = std::make_shared<ClassesDataService>();
    std::shared_ptr<Themes> themes = std::make_shared<Themes>();
    std::shared_ptr<Starter> starter = std::make_shared<Starter>();
    std::shared_ptr<Orvanta::Ads::testing::ScriptedAdsController> adsController =
        std::make_shared<Orvanta::Ads::testing::ScriptedAdsController>();
    std::shared_ptr<LeaderboardDataService> service = std::make_shared<LeaderboardDataService>();
};

TEST_F(LeaderboardDataServiceTest, AFirstStartHasAnEmptyPlayerInBronzeAndNineDistinctBotsSaved) {
    Start();
    EXPECT_EQ(Record().user().currenttopics(), 0);
    EXPECT_EQ(Record().user().score(), 0);
    EXPECT_EQ(Record().user().rank(), pb::RANG_BRONZE);
    ASSERT_EQ(Record().bots_size(), LeaderboardDataService::MAX_BOTS);
    const std::set<std::int32_t> ids = BotIds();
    EXPECT_EQ(ids.size(), 9u);
    EXPECT_GE(*ids.begin(), 1);
    EXPECT_LE(*ids.rbegin(), 150);
    // The record keeps the day without the time, so 09:00 on 10 March is stored as midnight of
    // that day.
    EXPECT_EQ(pb::LastUpdateLocal(Record()), DateTime(2026, 3, 10));
    EXPECT_EQ(service->NextDay(), DateTime(2026, 3, 11));

    const pb::LeaderBoardDataProgress stored = Stored();
    EXPECT_EQ(stored.bots_size(), 9);
    // The same first bot in memory and in the file shows that the saved draw is the one in use.
    EXPECT_EQ(stored.bots(0).id(), Record().bots(0).id());

    const auto table = service->GetLeaderboardTable();
    // All three leagues are expected as keys, whether or not anyone is in them.
    ASSERT_EQ(table.size(), 3u);
    const auto& bronze = table.at(pb::RANG_BRONZE);
    const auto player =
        std::find_if(bronze.begin(), bronze.end(), [](const auto& row) { return !row.IsBot; });
    ASSERT_NE(player, bronze.end());
    EXPECT_EQ(player->PlayerScore, 0);
    EXPECT_EQ(player->PlayerName, userDataService->UserName());
    // Being registered here is what lets a language change reach the service.
    const auto registered = ::Client::Services::Reload::GlobalReinitService::ReinitableEntities();
    EXPECT_NE(std::find(registered.begin(), registered.end(), service), registered.end());
}

TEST_F(LeaderboardDataServiceTest, ThemesOfOneDayRaiseScoreAndLeagueAndThePanelAnimatesEachOnce) {
    Start();
    struct Step {
        std::int32_t score;
        pb::RankType rank;
        PlaceViewData panel;
    };
    // Themes add 150, 150, 250 and 550 points, giving 150, 300, 550 and 1100. Each row's last
    // score and league are the targets of the row before, as the panel animates from there.
    const Step steps[] = {
        {150, pb::RANG_BRONZE, {true, 150, pb::RANG_BRONZE, 0, pb::RANG_BRONZE}},
        {300, pb::RANG_BRONZE, {true, 300, pb::RANG_BRONZE, 150, pb::RANG_BRONZE}},
        {550, pb::RANG_SILVER, {true, 550, pb::RANG_SILVER, 300, pb::RANG_BRONZE}},
        {1100, pb::RANG_GOLD, {true, 1100, pb::RANG_GOLD, 550, pb::RANG_SILVER}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.score);
        themes->completed.Invoke();
        EXPECT_EQ(Record().user().score(), step.score);
        EXPECT_EQ(Record().user().rank(), step.rank);
        // The first read returns the animation and uses it up, so the whole panel has to be
        // compared before the second read, which must report no animation.
        EXPECT_EQ(service->GetPlaceUser(), step.panel);
        EXPECT_FALSE(service->GetPlaceUser().IsAnimated);
    }
    EXPECT_EQ(Stored().user().score(), 1100);
}

TEST_F(LeaderboardDataServiceTest, MidnightWhileRunningStartsAFreshBoardAtTheNextSecond) {
    Start();
    themes->completed.Invoke();
    themes->completed.Invoke();
    SetLocalTime(DateTime(2026, 3, 10, 23, 59, 58));
    // Four quarter-second steps bring the clock to 23:59:59, still the old day, so both themes
    // must still count. The eight further steps below add two seconds and end at 00:00:01.
    Steps(4, 0.25f);
    EXPECT_EQ(Record().user().currenttopics(), 2);
    const std::set<std::int32_t> before = BotIds();
    Steps(8, 0.25f);
    EXPECT_EQ(Record().user().currenttopics(), 0);
    EXPECT_EQ(Record().user().score(), 0);
    EXPECT_EQ(Record().bots_size(), 9);
    // Compares sets, so the same nine bots in another order would not pass as a new draw.
    EXPECT_NE(BotIds(), before);
    EXPECT_EQ(pb::LastUpdateLocal(Record()), DateTime(2026, 3, 11));
    EXPECT_EQ(service->NextDay(), DateTime(2026, 3, 12));
}

TEST_F(LeaderboardDataServiceTest, ANewSessionOrLanguageKeepsTodaysBoardAndResetsAnOldOne) {
    Start();
    themes->completed.Invoke();
    // The day has not changed, so this call must leave the 150 points alone.
    service->StartNewDayIfRequired();
    EXPECT_EQ(Record().user().score(), 150);

    // Another language has its own record, from an earlier day.
    pb::ProgressData german;
    pb::SetLastUpdateLocal(*german.mutable_leaderboarddata(), DateTime(2026, 3, 9));
    // A score of 900 makes a record wrongly carried over from the day before visible, since a
    // fresh one has 0.
    german.mutable_leaderboarddata()->mutable_user()->set_score(900);
    ASSERT_TRUE(Await(progressProvider->SaveProgressAsync(german, SystemLanguageOrvanta::German)));
    AppLocalization::SetCurrentLanguage(SystemLanguageOrvanta::German);
    // The progress is reloaded before the leaderboard, whose record is part of it.
    Await(progressDataService->ReInit(SystemLanguageOrvanta::German));
    Await(service->ReInit(SystemLanguageOrvanta::German));
    EXPECT_EQ(Record().user().score(), 0);
    EXPECT_EQ(Record().bots_size(), 9);

    AppLocalization::SetCurrentLanguage(SystemLanguageOrvanta::English);
    // Lets pending saves finish before the progress in memory is replaced by the English one.
    Steps(5);
    Await(progressDataService->ReInit(SystemLanguageOrvanta::English));
    Await(service->ReInit(SystemLanguageOrvanta::English));
    // The 150 points can only come back from the English file, which shows that the completed
    // theme was saved and that the German reset did not touch it.
    EXPECT_EQ(Record().user().score(), 150);
}

// No league is set on the row, so a bot's league has to follow from its topics or score, while the
// player's is passed to the sort separately.
LeaderboardPlayerData Row(std::int32_t topics, std::int32_t score, bool isBot, std::string name = "") {
    LeaderboardPlayerData row;
    row.CurrentTopics = topics;
    row.PlayerScore = score;
    row.IsBot = isBot;
    row.PlayerName = std::move(name);
    return row;
}

TEST(LeaderboardTable, LeaguesSortByScoreWithThePlayerFirstOnTiesAndPlacesRunThroughAll) {
    // The first letter of each name is the expected league, and the rows are deliberately out of
    // order.
    const std::vector<LeaderboardPlayerData> bots = {
        Row(1, 100, true, "b1"), Row(5, 1400, true, "g2"), Row(3, 400, true, "s1"),
        Row(4, 900, true, "g1"), Row(2, 200, true, "b2"),  Row(3, 400, true, "s2"),
    };
    const auto table =
        LeaderboardDataService::GetSortedLeaderboardData(bots, Row(3, 400, false, "me"), pb::RANG_SILVER);
    // Pairs each name with its place in row order, so one expectation checks both sorting and
    // numbering.
    auto names = [&](pb::RankType league) {
        std::vector<std::pair<std::string, std::int32_t>> rows;
        for (const auto& row : table.at(league))
            rows.emplace_back(row.PlayerName, row.Place);
        return rows;
    };
    using ::testing::ElementsAre;
    using ::testing::Pair;
    EXPECT_THAT(names(pb::RANG_GOLD), ElementsAre(Pair("g2", 1), Pair("g1", 2)));
    // The player and two bots all have 400 points. The player must lead, and the places go on from
    // gold's 1 and 2 to 3, 4 and 5. The order of the two tied bots is left open.
    ASSERT_EQ(table.at(pb::RANG_SILVER).size(), 3u);
    EXPECT_EQ(table.at(pb::RANG_SILVER)[0].PlayerName, "me");
    EXPECT_EQ(table.at(pb::RANG_SILVER)[0].Place, 3);
    EXPECT_EQ(table.at(pb::RANG_SILVER)[2].Place, 5);
    EXPECT_THAT(names(pb::RANG_BRONZE), ElementsAre(Pair("b2", 6), Pair("b1", 7)));
}

TEST(LeaderboardTable, AnEmptyLeagueIsKeptAndThePlayerGoesByTheSavedLeague) {
    // With 0 points the player still lands in gold, because the league passed in decides and not
    // the score.
    const auto table =
        LeaderboardDataService::GetSortedLeaderboardData({}, Row(0, 0, false, "me"), pb::RANG_GOLD);
    // Looking up a missing league with at would throw, so this also checks that the empty league
    // is present.
    EXPECT_TRUE(table.at(pb::RANG_SILVER).empty());
    EXPECT_TRUE(table.at(pb::RANG_BRONZE).empty());
    ASSERT_EQ(table.at(pb::RANG_GOLD).size(), 1u);
    EXPECT_EQ(table.at(pb::RANG_GOLD)[0].Place, 1);
}

TEST_F(LeaderboardDataServiceTest, TheWindowFindsThePlayerByBeingNoBotEvenWithABotsName) {
    Start();
    // The player takes the name of the bot that leads bronze.
    const auto table = service->GetLeaderboardTable();
    std::string botName;
    for (const auto& row : table.at(pb::RANG_BRONZE))
        if (row.IsBot) {
            botName = row.PlayerName;
            break;
        }
    ASSERT_FALSE(botName.empty());
    // The name is changed before the window opens, since the window gets its rows on opening.
    userDataService->SetUserName(botName);
    service->OpenLeaderboardWindow(Data::Place::MenuWindow, false, {}, {});
    ASSERT_NE(Window(), nullptr);
    const auto& given = Window()->given;
    const auto& bronze = given.leaderboardData.at(pb::RANG_BRONZE);
    // The place within the league counts from 1, so the row is at placeInRank - 1; a 0 would index
    // before the first row.
    ASSERT_GT(given.placeInRank, 0);
    EXPECT_FALSE(bronze[given.placeInRank - 1].IsBot);
    EXPECT_EQ(given.userRank, pb::RANG_BRONZE);
    EXPECT_EQ(given.currentLevel, 1);
    const auto& sent = Sent().back();
    EXPECT_EQ(sent.name, "leaderboard_show");
    // The event carries the place across all leagues, which differs from the place in the league
    // as soon as a higher league has rows.
    EXPECT_THAT(sent.parameters, ::testing::Contains(sdks::firebase::Parameter{
                                     "total_position", std::int64_t{bronze[given.placeInRank - 1].Place}}));
}

TEST_F(LeaderboardDataServiceTest, BotRowsFollowTheBotsWhenAThemeMovesThem) {
    Start();
    // No frame is stepped between the jump to 20:30 and the comparison, so rows that caught up
    // only on a later frame would fail.
    SetLocalTime(DateTime(2026, 3, 10, 20, 30, 0));
    themes->completed.Invoke();
    // Past 19:00 every bot has at least 80 % of its ceiling; the rows say the same at once.
    std::vector<std::int32_t> saved, shown;
    for (const auto& bot : Record().bots())
        saved.push_back(bot.currenttopics());
    const auto table = service->GetLeaderboardTable();
    for (const auto& [league, rows] : table)
        for (const auto& row : rows)
            if (row.IsBot)
                shown.push_back(row.CurrentTopics);
    // The table is grouped by league and sorted by score while the record has its own order, so
    // both lists are sorted before comparing.
    std::sort(saved.begin(), saved.end());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(saved, shown);
    // Without this, two lists of zeros would match and prove nothing.
    EXPECT_GT(std::accumulate(saved.begin(), saved.end(), 0), 0);
}

TEST_F(LeaderboardDataServiceTest, ClosingAsksForTheMainInterstitialOnlyWhenOpenedFromTheMenu) {
    Start();
    struct Case {
        Data::Place place;
        std::vector<std::string> interstitialsAfter;
    };
    // The expected placements add up over both cases, so the order matters: the daily challenge
    // must come first, while the list is still empty.
    for (const Case& c :
         {Case{Data::Place::DailyChallengeWindow, {}}, Case{Data::Place::MenuWindow, {"main"}}}) {
        int previous = 0;
        service->OpenLeaderboardWindow(c.place, false, [&previous] { ++previous; }, {});
        ASSERT_NE(Window(), nullptr);
        // Lets the opening finish before the back button is pressed; the later 60 frames do the
        // same for closing.
        Steps(60);
        Window()->OnSystemBackButtonClick().Invoke();
        Steps(60);
        EXPECT_EQ(previous, 1);
        EXPECT_EQ(adsController->InterstitialPlacements(), c.interstitialsAfter);
        EXPECT_FALSE(manager->IsOpened<TestLeaderboardWindow>());
    }
}

TEST_F(LeaderboardDataServiceTest, ANameChangeReachesTheOpenWindowAndNoLongerAfterItClosed) {
    Start();
    service->OpenLeaderboardWindow(Data::Place::MenuWindow, false, {}, {});
    TestLeaderboardWindow* window = Window();
    ASSERT_NE(window, nullptr);
    service->OnUpdatedUserName().Invoke("Ada");
    // Raises the closed event by hand, so the window object stays usable for the check below.
    window->OnClosed().Invoke();
    service->OnUpdatedUserName().Invoke("Grace");
    // The exact list also shows that opening the window does not itself send a name update.
    EXPECT_EQ(window->names, std::vector<std::string>{"Ada"});
}

}  // namespace
}  // namespace Client::Scripts::DataManger::Services
