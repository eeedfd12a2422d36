/*
 * Runs the theme level's machine against the fixture's services, which record their calls as
 * strings in a journal. Tests start a level or enter the win state, raise window, theme or alert
 * events by hand, and then check the active state and the journal. Time moves only through Steps,
 * at sixty steps to the second, so the journal is often cleared just before the action under test.
 */
#include "gameplay/modes/MainGameplayStateMachine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>

#include "engine/log/Log.h"
#include "engine/object/Lifetime.h"
#include "gameplay/board/BoardTemplates.h"
#include "gameplay/board/GameplayScrollElement.h"
#include "gameplay/modes/testing/ModesFixture.h"

namespace Client::GameLifecycle::Modes {
namespace {

namespace States = Orvanta::Core::GameLifecycle::Gameplay::States;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

class MainModeTest : public testing::ModesFixture {
  protected:
    MainModeTest() {
        // This total comes back as LevelTotalMode and in the reports, which is why later checks
        // expect 12.
        progress->record.set_totalcompletedthemeslevels(12);
        BuildMain();
    }

    void StartLevel() {
        Data::StartArgs args;
        args.OpenFrom = "main_screen";
        mainMachine->Start(args);
        // One second of steps lets the preparation finish and the machine settle in play, or in
        // disposal if the level is refused.
        Steps(60);
    }
    template <template <class> class TKind>
    bool IsActive() const {
        // Looks the state up by its kind, so the tests need not name the concrete class behind it.
        return mainMachine->ActiveState() == mainMachine->GetState(typeid(States::StateKind<TKind>));
    }
    // Wins the level in play the way the celebration ends: the win state with the level.
    void Win() {
        // These arguments are built by hand and bypass GameLoopState::GetWinArgs, so they hold no
        // fact picture. The picture test wins through the gameplay instead.
        Data::WinArgs args;
        args.Level = testing::SampleLevel();
        args.GameWindow = GameWindow();
        mainMachine->Enter(typeid(States::StateKind<States::AWinState>), args);
        Steps(60);
    }
    // A missing entry yields the journal's size, a position after every real one. An order check
    // therefore needs a separate check that both entries are present.
    size_t Find(const std::string& entry) const {
        return std::find(journal.begin(), journal.end(), entry) - journal.begin();
    }

    // A clue row of the sample level's first clue, with its cells, for the screen's selection events.
    Board::GameplayScrollElement& ClueRow() {
        rowTemplate = Board::BuildClueRowTemplate({}, false);
        auto& row = *engine::Instantiate(*rowTemplate).GetComponent<Board::GameplayScrollElement>();
        Scripts::Data::QuestionData question("Wet weather", 4, 0);
        for (char16_t letter : std::u16string(u"RAIN"))
            question.WordData.LettersData.push_back(
                {static_cast<int32_t>(question.WordData.LettersData.size() + 1), letter,
                 Scripts::Data::LockType::None});
        row.Init(question, 1.0f);
        return row;
    }
    std::shared_ptr<engine::GameObject> rowTemplate;
};

TEST_F(MainModeTest, AStartedLevelCarriesItsThemeAndPlaceIntoTheContextAndTheReports) {
    StartLevel();
    ASSERT_TRUE(IsActive<States::AGameLoopState>());
    const Data::StartArgs& args = mainContext->StartArgs;
    EXPECT_EQ(args.OpenFrom, "main_screen") << "the routing's argument is kept";
    // The saved index counts from 0 and the argument from 1, so the first level is reported as 1.
    EXPECT_EQ(args.LevelIndex, 1);
    EXPECT_EQ(args.ThemeName, "Weather");
    EXPECT_EQ(args.ThemeId, "5021");
    EXPECT_EQ(args.LevelId, 11);
    EXPECT_EQ(args.LevelTotalMode, 12);
    EXPECT_THAT(GameWindow()->initializedWith, ElementsAre(11));
    EXPECT_EQ(GameWindow()->title, "Weather");
    EXPECT_TRUE(progress->record.currentlevelprogress().wasstarted());

    const auto* start = LastEvent("game_start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(std::get<std::string>(start->at("theme_id")), "5021");
    EXPECT_EQ(std::get<std::int32_t>(start->at("level_total_mode")), 12);
    EXPECT_THAT(journal, IsSupersetOf({"save", "reminder cancelled", "tutorials checked"}));
    EXPECT_LT(Find("reminder cancelled"), Find("tutorials checked"))
        << "the load cancels, then the tutorials";
}

TEST_F(MainModeTest, ALevelThatCannotBePreparedTakesThePlayerBackToTheMainMenu) {
    // Without a theme there is no level to prepare.
    themes->theme.reset();
    engine::ScopedLogCapture log;
    StartLevel();
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1u) << "the refusal is logged";
    EXPECT_TRUE(IsActive<States::ADisposeState>());
    EXPECT_THAT(journal, Contains("main menu"));
    EXPECT_FALSE(progress->record.currentlevelprogress().wasstarted()) << "nothing is marked as started";
    EXPECT_EQ(progress->saves, 0);

    // With the theme back, the same machine is started again from its dispose state.
    themes->theme.emplace().set_name("Weather");
    *themes->theme->add_levels() = testing::SampleLevel();
    StartLevel();
    EXPECT_TRUE(IsActive<States::AGameLoopState>()) << "a later start prepares again";
}

TEST_F(MainModeTest, TheFactPictureOfAPhoneIsLoadedForTheWinScreen) {
    const struct {
        const char* name;
        bool phonePicture;
        bool tabletPicture;
        bool loads;
    } cases[] = {
        {"a phone picture", true, false, true},
        {"only a tablet picture", false, true, false},
        {"no picture", false, false, false},
    };
    // The cases share one machine and one set of services, so requests are cleared and cancels
    // compared with an earlier count. The run counts as a phone: with only the tablet flag set,
    // hasfactimg() is false and DoEnter returns before requesting anything.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        factImages->requested.clear();
        auto* level = themes->theme->mutable_levels(0);
        level->set_hasfactimg(c.phonePicture);
        level->set_hasfacttabimg(c.tabletPicture);
        StartLevel();
        EXPECT_EQ(factImages->requested.size(), c.loads ? 1u : 0u);
        auto picture = std::make_shared<engine::ui::Texture>("fact_11", 4, 4);
        // Raised in each case; where nothing was requested there is no subscriber to receive it.
        factImages->loaded(picture);
        const int cancels = factImages->cancels;
        GameWindow()->OnClickHome()();
        // The picture has already arrived here, yet the cancel is still expected: DoExit goes by
        // its subscription, not by whether a load is outstanding.
        EXPECT_EQ(factImages->cancels, cancels + (c.loads ? 1 : 0))
            << "a pending load is cancelled on leaving";
        EXPECT_FALSE(factImages->loaded.HasSubscribers());
        Steps(60);
    }
}

TEST_F(MainModeTest, TheLoadedFactPictureGoesToTheWinScreen) {
    themes->theme->mutable_levels(0)->set_hasfactimg(true);
    StartLevel();
    auto picture = std::make_shared<engine::ui::Texture>("fact_11", 4, 4);
    factImages->loaded(picture);
    ASSERT_TRUE(IsActive<States::AGameLoopState>());
    // The level ends in a win: the gameplay's Win reaches the celebration.
    mainGameplay->Win()();
    // Three seconds let the celebration run out and the win screen open.
    Steps(3 * 60);
    ASSERT_FALSE(WinWindow()->initializedWith.empty());
    EXPECT_EQ(WinWindow()->initializedWith.back().FactImageTexture, picture);
}

TEST_F(MainModeTest, TheReminderFollowsTheSelectionAndIsScheduledWhenThePlayerLeaves) {
    StartLevel();
    auto& row = ClueRow();
    // The row is selected first, so that the clue is known when the letter's selection schedules
    // the reminder.
    GameWindow()->OnScrollSelected()(&row);
    journal.clear();
    // Index 1 is the second cell of RAIN, hence the A in the expected reminder.
    GameWindow()->OnLetterSelected()(row.GetWordView().LetterViews()[1]);
    EXPECT_THAT(journal, ElementsAre("reminder A Wet weather")) << "each selection pushes it two hours ahead";

    journal.clear();
    mainGameplay->ResetProgress(false);
    EXPECT_THAT(journal, IsSupersetOf({"board reset", "reminder cancelled"}));

    journal.clear();
    // Leaving schedules the reminder from the letter and clue chosen earlier, which the reset did
    // not clear.
    GameWindow()->OnClickHome()();
    Steps(60);
    EXPECT_THAT(journal, IsSupersetOf({"reminder A Wet weather", "main menu"}));
    EXPECT_TRUE(helper->HasEmptyFields()) << "cleared once scheduled";
    EXPECT_TRUE(IsActive<States::ADisposeState>());
}

// Continue goes on at once when the theme queue is known or the next level is cached (a cached theme plays on
// offline); with nothing to play it asks for the missing themes and waits behind the loading pop-up.
TEST_F(MainModeTest, ContinueGoesOnWhenTheNextLevelIsThereElseWaitsForTheThemes) {
    // Cached and completed themes add up to 4 in the first two rows and to 2 in the last two. With
    // 2, the outcome turns on whether the next level is cached.
    const struct {
        const char* name;
        int cached;
        int completed;
        bool nextLevelCached;
        bool waits;
    } cases[] = {
        {"four themes cached", 4, 0, true, false},
        {"three completed today and one cached", 1, 3, true, false},
        {"two themes known and the next level cached", 1, 1, true, false},
        {"two themes known and nothing to play", 1, 1, false, true},
    };
    // Kept as a copy, because the waiting case removes the theme and later puts it back.
    const auto theme = themes->theme;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        themes->theme = theme;
        themes->cachedThemes = c.cached;
        themes->completedThemes = c.completed;
        // Held ads stay open until CloseInterstitial, which lets the test look at what happens
        // before and after one closes.
        ads->HoldAnswers();
        StartLevel();
        ads->CloseInterstitial();
        Steps(60);
        Win();
        ads->CloseInterstitial();
        // Removed only after the win, since StartLevel could not prepare a level without the
        // theme.
        if (!c.nextLevelCached)
            themes->theme.reset();
        journal.clear();
        const size_t interstitials = ads->InterstitialPlacements().size();
        WinWindow()->ContinueButton().OnClick()();

        if (c.waits) {
            EXPECT_THAT(journal, ElementsAre("load missing themes", "loading levels 1"));
            EXPECT_EQ(ads->InterstitialPlacements().size(), interstitials);
            // The theme is put back before the event, so that it is there when the wait ends.
            themes->theme = theme;
            themes->firstThemeLoaded();
        }
        // An assertion, because the next line reads the last placement. Both paths must show
        // exactly one more ad, the waiting one only after the theme has loaded.
        ASSERT_EQ(ads->InterstitialPlacements().size(), interstitials + 1);
        EXPECT_EQ(ads->InterstitialPlacements().back(), "finish_level");
        EXPECT_THAT(journal, ::testing::Not(Contains("daily competition"))) << "only once it has closed";
        ads->CloseInterstitial();
        // The entry repeats the level's start arguments: theme name, theme id 5021, level id 11,
        // level index 1 and total 12.
        EXPECT_THAT(journal, IsSupersetOf({"daily competition", "today_challenge_show Weather 5021 11 1 12",
                                           "completed levels shown"}));
        ASSERT_FALSE(routing->competitionArgs.empty());
        EXPECT_EQ(routing->competitionArgs.back().ThemeName, "Weather");
        EXPECT_TRUE(IsActive<States::ADisposeState>());
        // Ads answer by themselves again, so the next case starts from the usual behaviour.
        ads->HoldAnswers(false);
    }
}

TEST_F(MainModeTest, ClosingTheLoadingPopupStopsTheWaitAndGivesTheScreenItsInputBack) {
    themes->cachedThemes = 1;
    StartLevel();
    Win();
    // With one cached theme and no next level, continue has to wait.
    themes->theme.reset();
    WinWindow()->ContinueButton().OnClick()();
    ASSERT_TRUE(alerts->closeLoading);
    const size_t interstitials = ads->InterstitialPlacements().size();
    alerts->closeLoading();
    EXPECT_TRUE(WinWindow()->blockRaycasts.back());
    // Tries both ways a live wait could still end: the themes arriving, and the time limit running
    // out with a second to spare. Neither may show an ad or an alert.
    themes->cachedThemes = 4;
    themes->allThemesLoaded();
    Steps(static_cast<int>(WinState::LOADING_WAIT_SECONDS * 60) + 60);
    EXPECT_EQ(ads->InterstitialPlacements().size(), interstitials) << "no more waiting";
    EXPECT_THAT(journal, ::testing::Not(Contains("no internet 1")));
    EXPECT_TRUE(IsActive<States::AWinState>());
}

// Themes that do not come within the bounded wait give way to the no-internet alert; its try-again lets the
// player tap continue again, which asks for the themes again.
TEST_F(MainModeTest, AWaitForThemesThatDoNotComeEndsInTheNoInternetAlert) {
    themes->cachedThemes = 1;
    StartLevel();
    Win();
    themes->theme.reset();
    journal.clear();
    WinWindow()->ContinueButton().OnClick()();
    // Stops half a second short of the limit, when only the loading pop-up may show. The 60 steps
    // that follow end half a second past it, so the alert must come in between.
    Steps(static_cast<int>(WinState::LOADING_WAIT_SECONDS * 60) - 30);
    EXPECT_THAT(journal, ElementsAre("load missing themes", "loading levels 1"));
    Steps(60);
    EXPECT_THAT(journal, ElementsAre("load missing themes", "loading levels 1", "no internet 1"));
    EXPECT_TRUE(IsActive<States::AWinState>());
    // A theme that arrives after the alert must not carry the player on.
    themes->firstThemeLoaded();
    EXPECT_THAT(journal, ::testing::Not(Contains("daily competition"))) << "the wait has ended";

    ASSERT_TRUE(alerts->tryAgain);
    alerts->tryAgain();
    EXPECT_TRUE(WinWindow()->blockRaycasts.back());
    journal.clear();
    // The second tap must produce the same two entries as the first, which shows that the ended
    // wait left nothing behind to block a new one.
    WinWindow()->ContinueButton().OnClick()();
    EXPECT_THAT(journal, ElementsAre("load missing themes", "loading levels 1"));
}

}  // namespace
}  // namespace Client::GameLifecycle::Modes
