/*
 * Runs the state inside a word flow machine with scripted gameplay and recording services, and
 * checks what happens, and in which order, when a level is entered, won, left or updated.
 * PlayLevel opens the screen and enters the loop; events are then raised on the gameplay or a
 * service, and frames are run for whatever needs time. The parts write to one shared journal,
 * which several tests clear after entering so that only the ending is compared.
 */
#include "gameplay/common/ACommonGameLoopState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/object/Lifetime.h"
#include "gameplay/modes/testing/GameFlowFixture.h"
#include "gameplay/modes/testing/WordFlowVariant.h"
#include "keyboard/view/KeyboardTemplates.h"

namespace Client::GameLifecycle::AStates {
namespace {

namespace pb = com::orvanta::quintavo;
namespace States = Orvanta::Core::GameLifecycle::Gameplay::States;
using ::testing::ElementsAre;
using testing::ScriptedWordGameplay;
using testing::WordFlowMachine;

class GameLoopTest : public testing::GameFlowFixture {
  protected:
    GameLoopTest() {
        Build(testing::MakeVariant(machine, gameplay, context));
        context->SetProgress(progress->record);
    }

    // The preparation's hand-over: the screen is open and the level enters the game loop.
    void PlayLevel(Data::GameLoopArgs args) {
        manager->OpenFast(*GameWindow());
        machine->Enter(typeid(States::StateKind<States::AGameLoopState>), args);
    }
    void PlayLevel() { PlayLevel(testing::SampleLoopArgs(*GameWindow())); }
    bool InGameLoop() const { return IsActive<States::AGameLoopState>(); }
    template <template <class> class TKind>
    bool IsActive() const {
        // The first test keeps a machine without an active state from matching when GetState gives
        // null too.
        return machine->ActiveState() &&
               machine->ActiveState() == machine->GetState(typeid(States::StateKind<TKind>));
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
    // Runs frames of game time.
    void Run(float seconds) { Steps(static_cast<int>(seconds * 60 + 0.5f)); }

    std::shared_ptr<WordFlowMachine> machine = std::make_shared<WordFlowMachine>(journal);
    std::shared_ptr<ScriptedWordGameplay> gameplay = std::make_shared<ScriptedWordGameplay>(journal);
    std::shared_ptr<Data::MainGameplayContext> context = std::make_shared<Data::MainGameplayContext>();
};

TEST_F(GameLoopTest, EnteringHandsTheLevelToTheGameplayBeforeItLoads) {
    PlayLevel();
    EXPECT_THAT(journal, ElementsAre("init 11", "loaded"));
    EXPECT_TRUE(keyboardTypes->openedFrom.empty()) << "a keyboard with a layout asks for nothing";
    EXPECT_FALSE(keyboardTypes->chosen.HasSubscribers());
}

TEST_F(GameLoopTest, AKeyboardWithoutLayoutAsksForATypeOnce) {
    auto keyboardTemplate = ClientMigration::Scripts::UI::Elements::Keyboard::BuildKeyboardTemplate();
    auto* keyboard =
        engine::Instantiate(*keyboardTemplate,
                            GameWindow()->GetGameObject().GetComponent<engine::ui::RectTransform>())
            .GetComponent<ClientMigration::Scripts::UI::Elements::Keyboard::KeyboardView>();
    GameWindow()->keyboard = keyboard;
    // Hidden first, so that the later check shows that the choice activates it.
    keyboard->GetGameObject().SetActive(false);
    Data::GameLoopArgs args = testing::SampleLoopArgs(*GameWindow());
    args.IsKeyboardInitialized = false;
    PlayLevel(args);
    EXPECT_THAT(keyboardTypes->openedFrom, ElementsAre("game_screen"));

    // Raising the choice runs the showing handler and then the initialising one, which also drops
    // both.
    keyboardTypes->chosen(pb::KeyboardType::AZERTY);
    EXPECT_TRUE(keyboard->GetGameObject().ActiveSelf());
    EXPECT_THAT(keyboardTypes->initializedWith, ElementsAre(pb::KeyboardType::AZERTY));
    EXPECT_FALSE(keyboardTypes->chosen.HasSubscribers()) << "both handlers are gone after the choice";
}

TEST_F(GameLoopTest, TheCelebrationPlaysTheConfettiThenWaitsOneSecondOfGameTime) {
    PlayLevel();
    gameplay->RaiseWin();
    EXPECT_EQ(audio->Sfx()->PlayingCount(), 1) << "\"win\" starts at once";
    EXPECT_EQ(Count("confetti"), 1) << "the confetti starts at once";
    EXPECT_TRUE(InGameLoop());

    // The celebration is bracketed in time: the loop is still active at 1.4 seconds and left by
    // 1.6. With a wait of one second, the confetti must have ended between 0.4 and the 0.5 checked
    // here.
    Run(0.5f);
    ASSERT_EQ(Count("confetti end"), 1);
    Run(0.9f);
    EXPECT_TRUE(InGameLoop()) << "one second after the confetti, not before";
    Run(0.2f);
    EXPECT_TRUE(IsActive<States::AWinState>());
    ASSERT_EQ(WinWindow()->initializedWith.size(), 1u);
    const Data::WinArgs& win = WinWindow()->initializedWith[0];
    EXPECT_EQ(win.Level.key(), 11);
    EXPECT_EQ(win.GameWindow.Get(), GameWindow());
    EXPECT_FALSE(win.IsTutorial);
    EXPECT_EQ(win.FactImageTexture, nullptr);
}

TEST_F(GameLoopTest, AGameScreenDestroyedDuringTheCelebrationEndsItWithoutAWin) {
    // 0.2 falls within the confetti and 1.0 within the wait that follows it, the two points where
    // the coroutine is suspended.
    for (float destroyedAfter : {0.2f, 1.0f}) {
        SCOPED_TRACE(destroyedAfter < 0.5f ? "during the confetti" : "during the second after it");
        journal.clear();
        PlayLevel();
        gameplay->RaiseWin();
        Run(destroyedAfter);
        engine::Destroy(GameWindow()->GetGameObject());
        // Longer than the whole celebration, so a win still to come would show here.
        Run(2.0f);
        EXPECT_TRUE(InGameLoop());
        EXPECT_EQ(manager->GetCachedWindowByType<testing::StandInWinWindow>(), nullptr);
        EXPECT_EQ(Count("confetti end"), destroyedAfter < 0.5f ? 0 : 1);
        // The next level gets a new screen.
        machine->Enter(typeid(States::StateKind<States::ADisposeState>), States::DisposeArgs{});
        Step();
    }
}

TEST_F(GameLoopTest, ExitSavesClosesTheScreenOpensTheMenuAndThenDisposes) {
    PlayLevel();
    journal.clear();
    gameplay->RaiseExit();
    // The closing is not in the list yet: the window's entry is written only once its animation
    // has run, which the frames below allow.
    EXPECT_THAT(journal, ElementsAre("save", "main menu", "gameplay reset"));
    EXPECT_TRUE(IsActive<States::ADisposeState>());
    EXPECT_EQ(context->Progress(), nullptr) << "the context is reset after the gameplay";
    Run(1.0f);
    EXPECT_EQ(Count("game window closes"), 1) << "closed with its animation";
    EXPECT_FALSE(manager->IsOpened<testing::StandInGameWindow>());
}

TEST_F(GameLoopTest, LeavingAfterTheScreenIsGoneStillGoesBackToTheMenu) {
    PlayLevel();
    // LiveGameWindow gives null from here on, so OnExit skips the closing but does the rest in the
    // same order.
    engine::Destroy(GameWindow()->GetGameObject());
    Step();
    journal.clear();
    gameplay->RaiseExit();
    EXPECT_THAT(journal, ElementsAre("save", "main menu", "gameplay reset"));
}

TEST_F(GameLoopTest, NewQuestionsAreShownInPlaceAndCarriedToTheWin) {
    PlayLevel();
    pb::ThemeLevel updated = testing::SampleLevel();
    // Only the second clue changes, yet the update carries both words, and both are handed on to
    // the gameplay.
    updated.mutable_words(1)->set_question("Drops of water");
    themes->questionsChanged(updated.words());

    EXPECT_TRUE(InGameLoop());
    ASSERT_EQ(gameplay->questionUpdates.size(), 1u);
    ASSERT_EQ(gameplay->questionUpdates[0].size(), 2u);
    EXPECT_EQ(gameplay->questionUpdates[0][1].Question, "Drops of water");
    EXPECT_EQ(gameplay->questionUpdates[0][1].WordData.WordIndex, 1);

    // The win arguments are copied from Level, so the new clue appears there only if the update
    // was written into it too.
    gameplay->RaiseWin();
    Run(2.0f);
    ASSERT_EQ(WinWindow()->initializedWith.size(), 1u);
    EXPECT_EQ(WinWindow()->initializedWith[0].Level.words(1).question(), "Drops of water");
}

TEST_F(GameLoopTest, ANewPhrasePreparesTheLevelAgainAtOnce) {
    PlayLevel();
    journal.clear();
    themes->solutionChanged("Snow falls on the plain");

    // No frames are run before this check, so the closing and the new preparation both happen
    // within the event.
    EXPECT_THAT(journal, ElementsAre("reset progress not updated", "game window closes", "prepare"));
    EXPECT_FALSE(manager->IsOpened<testing::StandInGameWindow>()) << "closed without its animation";
    ASSERT_EQ(machine->preparations.size(), 1u);
    const Data::StartArgs& args = machine->preparations[0];
    EXPECT_TRUE(args.IsForceNewGame);
    // Left at its default: the request carries the forced new game, not the level that was played.
    EXPECT_EQ(args.LevelId, 0);
    EXPECT_FALSE(args.OpenFrom.has_value());
}

TEST_F(GameLoopTest, ContentUpdatesReachOnlyTheLevelInPlay) {
    PlayLevel();
    gameplay->RaiseExit();
    themes->solutionChanged("Snow");
    EXPECT_TRUE(machine->preparations.empty()) << "a level left by the home button hears no updates";

    PlayLevel();
    machine->Enter(typeid(States::StateKind<States::ADisposeState>), States::DisposeArgs{});
    PlayLevel();
    themes->solutionChanged("Snow");
    // The level before was left and entered again; had it kept its handlers, this one event would
    // have prepared twice.
    EXPECT_EQ(machine->preparations.size(), 1u) << "one copy per level";
    // The new phrase has itself left the loop, so no win handler may remain.
    EXPECT_FALSE(gameplay->Win().Count() > 0) << "the level left through a new preparation keeps nothing";
}

TEST_F(GameLoopTest, ALevelWonAfterANewPhraseCelebratesOnce) {
    PlayLevel();
    themes->solutionChanged("Snow falls on the plain");
    PlayLevel();
    gameplay->RaiseWin();
    // The first phrase gave one preparation; this one comes after the win and must not add a
    // second. Win handlers left by the first level would double the confetti.
    themes->solutionChanged("Hail falls on the plain");
    Run(2.0f);

    EXPECT_EQ(Count("confetti"), 1);
    EXPECT_EQ(machine->preparations.size(), 1u) << "no update restarts the level during its celebration";
    EXPECT_TRUE(IsActive<States::AWinState>());
    EXPECT_EQ(WinWindow()->initializedWith.size(), 1u);
}

TEST_F(GameLoopTest, TheStartReportsCarryTheLevelTotalMode) {
    const struct {
        const char* name;
        bool inProgress;
        bool restart;
        const char* event;
        std::vector<std::string> extras;
    } cases[] = {
        {"fresh", false, false, "game_start", {"level_total_mode"}},
        {"restart", false, true, "game_restart", {"level_total_mode", "try", "reason"}},
        {"in progress", true, true, "game_continue", {"level_total_mode", "try", "time_spent"}},
    };
    // The third row sets both flags: a level in progress is reported as continued even when it is
    // marked as a restart.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        progress->record.mutable_currentlevelprogress()->set_isrestart(c.restart);
        progress->record.mutable_currentlevelprogress()->set_restartreason("setting");
        progress->record.mutable_currentlevelprogress()->set_countoflevelrestarts(2);
        progress->record.mutable_currentlevelprogress()->set_timespent(40);
        context->SetProgress(progress->record).SetIsInProgress(c.inProgress);
        context->StartArgs.LevelTotalMode = 7;
        context->StartArgs.LevelId = 11;
        PlayLevel();

        const auto* event = LastEvent(c.event);
        ASSERT_NE(event, nullptr);
        // std::get throws on the wrong type, so these lines also fix the widths: 64 bits for the
        // level id, 32 for the mode.
        EXPECT_EQ(std::get<std::int64_t>(event->at("levelId")), 11);
        EXPECT_EQ(std::get<std::int32_t>(event->at("level_total_mode")), 7);
        for (const auto& extra : c.extras)
            EXPECT_TRUE(event->contains(extra)) << extra;
        // Leaves the loop, so that the next row enters it anew with its own flags.
        machine->Enter(typeid(States::StateKind<States::ADisposeState>), States::DisposeArgs{});
    }
}

}  // namespace
}  // namespace Client::GameLifecycle::AStates
