#include "gameplay/common/ACommonWinState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>

#include "core/signals/BaseSignalProducers.h"
#include "gameplay/modes/testing/GameFlowFixture.h"
#include "gameplay/modes/testing/WordFlowVariant.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::GameLifecycle::AStates {
namespace {

namespace States = Orvanta::Core::GameLifecycle::Gameplay::States;
using ::testing::ElementsAre;
using testing::ScriptedWordGameplay;
using testing::WordFlowMachine;

class WinStateTest : public testing::GameFlowFixture {
  protected:
    WinStateTest() {
        // The members' initialisers have run before this body, so the machine, gameplay and
        // context handed over here already exist.
        Build(testing::MakeVariant(machine, gameplay, context));
        context->StartArgs.LevelTotalMode = 9;
        context->StartArgs.LevelId = 11;
        // The signal goes into the same journal the machine and gameplay write to, so one list
        // shows the order across all of them.
        container->Resolve<Orvanta::Core::Signaling::Base::LevelCompletedSignalProducer>()->Signal().Add(
            [this] { journal.push_back("level completed"); });
    }

    // The celebration's hand-over: the level's screen is open and the win state is entered.
    void Win() {
        // The game screen has to be open first, otherwise the later check that the win screen
        // replaced it would pass without proving anything.
        manager->OpenFast(*GameWindow());
        Data::WinArgs args;
        args.Level = testing::SampleLevel();
        args.GameWindow = GameWindow();
        args.IsNineOrMoreSymbolsInAnswer = true;
        machine->Enter(typeid(States::StateKind<States::AWinState>), args);
    }
    // Lets the win screen's opening run to its end.
    void OpenScreen() { Steps(60); }
    bool InWinState() const {
        // Compares identity with the state registered under the win kind, so the check holds
        // whichever variant class is registered there.
        return machine->ActiveState() == machine->GetState(typeid(States::StateKind<States::AWinState>));
    }
    int Count(const std::string& entry) const {
        // Matches whole entries, so counting "no internet 1" does not pick up "no internet 10".
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }

    std::shared_ptr<WordFlowMachine> machine = std::make_shared<WordFlowMachine>(journal);
    std::shared_ptr<ScriptedWordGameplay> gameplay = std::make_shared<ScriptedWordGameplay>(journal);
    std::shared_ptr<Data::MainGameplayContext> context = std::make_shared<Data::MainGameplayContext>();
};

TEST_F(WinStateTest, TheScreenIsSetUpSwappedInAndReported) {
    Win();
    ASSERT_EQ(WinWindow()->initializedWith.size(), 1u);
    EXPECT_EQ(WinWindow()->initializedWith[0].Level.key(), 11);
    EXPECT_TRUE(WinWindow()->initializedWith[0].IsNineOrMoreSymbolsInAnswer);
    const auto* shown = LastEvent("win_screen_show");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(std::get<std::int32_t>(shown->at("level_total_mode")), 9);
    EXPECT_EQ(std::get<std::int64_t>(shown->at("levelId")), 11);
    // The match is exact: a further entry, a missing one or the reverse order fails.
    EXPECT_THAT(journal, ElementsAre("level completed", "theme update check"));
    EXPECT_TRUE(WinWindow()->blockRaycasts.empty()) << "nothing is offered before the screen has opened";

    OpenScreen();
    EXPECT_TRUE(manager->IsOpened<testing::StandInWinWindow>());
    EXPECT_FALSE(manager->IsOpened<testing::StandInGameWindow>()) << "the win screen replaces the game";
}

TEST_F(WinStateTest, TheOpenedScreenOffersTheRatingPromptOrElseTheWinInterstitialWithItsInputOff) {
    for (bool prompt : {true, false}) {
        SCOPED_TRACE(prompt ? "rating prompt" : "interstitial");
        rateUs->showPrompt = prompt;
        // Keeps the interstitial pending until CloseInterstitial, so the state can be observed
        // while the ad is still up.
        ads->HoldAnswers();
        const size_t interstitialsBefore = ads->InterstitialPlacements().size();
        Win();
        // The window is reused, so in the second round it still holds the first round's false and
        // true; without clearing, the exact matches below would fail.
        WinWindow()->blockRaycasts.clear();
        OpenScreen();
        EXPECT_THAT(WinWindow()->blockRaycasts, ElementsAre(false)) << "no input while it is offered";
        if (prompt) {
            EXPECT_EQ(ads->InterstitialPlacements().size(), interstitialsBefore) << "no interstitial too";
            // Answers the prompt by hand; the input comes back only through this callback, just as
            // it does through the ad's closing in the other round.
            rateUs->onComplete();
        } else {
            ASSERT_EQ(ads->InterstitialPlacements().size(), interstitialsBefore + 1);
            EXPECT_EQ(ads->InterstitialPlacements().back(), "win");
            ads->CloseInterstitial();
        }
        EXPECT_THAT(WinWindow()->blockRaycasts, ElementsAre(false, true));
        // The next win reuses the screen: it offers once per opening.
        machine->Enter(typeid(States::StateKind<States::ADisposeState>), States::DisposeArgs{});
    }
}

TEST_F(WinStateTest, ContinueOnlineReportsTheSecondsShownAndOpensTheNextWindow) {
    Win();
    OpenScreen();
    // 60 steps make a second: the 60 of the opening and these 180 give 240, hence the 4 seconds
    // expected below.
    Steps(3 * 60);
    // The first call returns the button's event and the second raises it, which runs the handlers
    // the state has added.
    WinWindow()->ContinueButton().OnClick()();

    const auto* action = LastEvent("win_screen_action");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(std::get<std::string>(action->at("action")), "continue");
    EXPECT_EQ(std::get<std::int32_t>(action->at("level_total_mode")), 9);
    EXPECT_EQ(std::get<std::int32_t>(action->at("time_spent")), 4)
        << "every second of game time since entering";
    EXPECT_EQ(machine->nextWindows, 1);
    EXPECT_FALSE(InWinState());
}

TEST_F(WinStateTest, ContinueOfflineShowsTheAlertWhoseRetryGivesTheInputBack) {
    Win();
    OpenScreen();
    SetOnline(false);
    WinWindow()->ContinueButton().OnClick()();

    EXPECT_EQ(CountEvents("win_screen_action"), 0);
    EXPECT_EQ(machine->nextWindows, 0);
    // The 1 is NoInternetPlace::WinWindow.
    EXPECT_EQ(Count("no internet 1"), 1) << "the win window's place";
    EXPECT_TRUE(InWinState());
    ASSERT_TRUE(alerts->tryAgain);
    // The size is taken just before the retry, so the true that follows can only come from the
    // retry itself.
    const size_t before = WinWindow()->blockRaycasts.size();
    alerts->tryAgain();
    ASSERT_EQ(WinWindow()->blockRaycasts.size(), before + 1);
    EXPECT_TRUE(WinWindow()->blockRaycasts.back());

    SetOnline(true);
    // A second click after the failed one shows that the handler stays wired while the state is
    // kept.
    WinWindow()->ContinueButton().OnClick()();
    EXPECT_EQ(machine->nextWindows, 1);
}

// The no-internet alert, as a pop-up over the win screen.
class StandInAlert final : public Orvanta::UI::BaseWindow {};

class WinStateAlertTest : public WinStateTest {
  protected:
    WinStateAlertTest() {
        // The window manager needs a template before it can open the alert, and the Popup layer
        // places it over the win screen as a pop-up.
        config->AddWindow("StandInAlert", Orvanta::UI::CreateWindowTemplate<StandInAlert>(
                                              "StandInAlert", Orvanta::UI::WindowLayersEnum::Popup));
    }
};

// Continue blocked the screen's input; an alert left through its close button or the back key (no try
// again) must not leave the player on a screen that takes no touches.
TEST_F(WinStateAlertTest, TheScreenTakesInputAgainOnceTheAlertIsGoneHoweverItWent) {
    Win();
    OpenScreen();
    SetOnline(false);
    WinWindow()->ContinueButton().OnClick()();
    WinWindow()->SetBlockRaycasts(false);  // the screen's own continue handler
    // No step runs between the click and this opening, so no frame passes in which the alert is
    // due but no pop-up is up.
    StandInAlert* alert = manager->Open<StandInAlert>();
    ASSERT_NE(alert, nullptr);
    Steps(30);
    EXPECT_FALSE(WinWindow()->blockRaycasts.back()) << "not while the alert is up";

    manager->Close(alert);
    // Gives the closing time to finish; the last recorded value was false, so a true at the end
    // must be a new call made after the close.
    Steps(60);
    EXPECT_TRUE(WinWindow()->blockRaycasts.back());
    EXPECT_TRUE(InWinState());
    SetOnline(true);
    WinWindow()->ContinueButton().OnClick()();
    EXPECT_EQ(machine->nextWindows, 1);
}

TEST_F(WinStateTest, ShareReportsFirstThenSharesThePhraseABlankLineAndTheShareText) {
    Win();
    OpenScreen();
    WinWindow()->ShareButton().OnClick()();

    const auto* action = LastEvent("win_screen_action");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(std::get<std::string>(action->at("action")), "share");
    // One entry means one share sheet, with the phrase and the share text joined by two line
    // breaks.
    EXPECT_THAT(platform.shareSheet->Shared(),
                ElementsAre("Rain falls on the plain, mostly in spring.\n\nSolved on Quintavo"));
    EXPECT_TRUE(InWinState());
}

TEST_F(WinStateTest, LeavingDropsTheButtonsTheTimerAndTheCachedFactPicture) {
    Win();
    OpenScreen();
    WinWindow()->ContinueButton().OnClick()();
    ASSERT_FALSE(InWinState());
    // The key is the won level's, and the exact match also rules out a second clearing.
    EXPECT_THAT(factImages->cleared, ElementsAre(11));

    EXPECT_FALSE(WinWindow()->ContinueButton().OnClick().HasSubscribers());
    EXPECT_FALSE(WinWindow()->ShareButton().OnClick().HasSubscribers());
    // The continue click has already reported one action, so the count is compared with this value
    // and not with zero.
    const int actions = CountEvents("win_screen_action");
    WinWindow()->ShareButton().OnClick()();
    EXPECT_EQ(CountEvents("win_screen_action"), actions);
    EXPECT_TRUE(platform.shareSheet->Shared().empty());
}

}  // namespace
}  // namespace Client::GameLifecycle::AStates
