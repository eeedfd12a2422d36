/*
 * Supplies the states and sample data of a word-game flow that tests can drive without real
 * windows. The machine's getters provide the states, and the states report back through the
 * machine: preparations, the count of next windows and journal lines. The game loop and win states
 * inherit their behaviour from the common classes and fill in just the hooks those need. The
 * sample level and loop arguments give the flow a known payload.
 */
#include "gameplay/modes/testing/WordFlowVariant.h"

#include "gameplay/lifecycle/states/ADisposeState.h"
#include "gameplay/lifecycle/states/ALoseState.h"

namespace Client::GameLifecycle::testing {

namespace {

namespace States = Orvanta::Core::GameLifecycle::Gameplay::States;
using BaseState = std::shared_ptr<Orvanta::Core::StateMachine::IBaseState>;

// The states can run only under a WordFlowMachine: casting a reference to any other machine throws
// std::bad_cast.
WordFlowMachine& MachineOf(const Orvanta::Core::GameLifecycle::Gameplay::Scope& scope) {
    return dynamic_cast<WordFlowMachine&>(scope.StateMachine());
}

class RecordingPrepare final : public States::AGameplayState<Data::StartArgs> {
  public:
    using AGameplayState::AGameplayState;

  protected:
    void DoEnter(const Data::StartArgs& args) override {
        MachineOf(Scope()).journal.push_back("prepare");
        // Keeps the arguments so a test can check what a restart was given. Entering goes no
        // further than this and asks for no next state.
        MachineOf(Scope()).preparations.push_back(args);
    }
    void DoExit() override {}
};

class TestGameLoop final : public AStates::ACommonGameLoopState {
  public:
    using ACommonGameLoopState::ACommonGameLoopState;

    void InjectFrom(engine::di::IObjectResolver& resolver) override {
        // The base resolves its own services first; the themes service must be in place before the
        // listener hooks below use it.
        ACommonGameLoopState::InjectFrom(resolver);
        _themes = resolver.Resolve<Data::IThemesDataService>();
    }

  protected:
    void InitGameplay(const Data::GameLoopArgs& payload) override { GetGameplay().Init(payload); }
    // Casts to the concrete class because it is the one that joins the gameplay and word-gameplay
    // interfaces. A different gameplay in the scope throws.
    Data::IWordGameplay& GetGameplay() override {
        return dynamic_cast<ScriptedWordGameplay&>(Scope().Gameplay());
    }
    void AddListenersForRealtimeUpdateIfLastUpdate() override {
        SubscribeContentUpdates(_themes->OnSolutionWasChangedInProcess(),
                                _themes->OnQuestionWasChangedInProcess());
    }
    // Must name the same two events as the subscription above, or a handler would stay attached
    // after the state is left.
    void RemoveListenersForRealtimeUpdate() override {
        UnsubscribeContentUpdates(_themes->OnSolutionWasChangedInProcess(),
                                  _themes->OnQuestionWasChangedInProcess());
    }

  private:
    std::shared_ptr<Data::IThemesDataService> _themes;
};

class TestWin final : public AStates::ACommonWinState {
  public:
    using ACommonWinState::ACommonWinState;

  protected:
    // Counts the window and moves straight on to disposal, so the flow ends without anyone closing
    // a window.
    void OpenNextWindow() override {
        ++MachineOf(Scope()).nextWindows;
        GoToDisposeState();
    }
};

class TestLose final : public States::ALoseState<States::LoseArgs> {
  public:
    using ALoseState::ALoseState;

  protected:
    void ShowLoseWindow(const States::LoseArgs&) override { MachineOf(Scope()).journal.push_back("lose"); }
};

class TestDispose final : public States::ADisposeState<States::DisposeArgs> {
  public:
    using ADisposeState::ADisposeState;
};

}  // namespace

BaseState WordFlowMachine::GetPrepareState() {
    return NewState<RecordingPrepare>();
}
BaseState WordFlowMachine::GetDisposeState() {
    return NewState<TestDispose>();
}
BaseState WordFlowMachine::GetGameLoopState() {
    return NewState<TestGameLoop>();
}
BaseState WordFlowMachine::GetWinState() {
    return NewState<TestWin>();
}
BaseState WordFlowMachine::GetLoseState() {
    return NewState<TestLose>();
}

// Returns a fresh level by value, so one test's edits do not reach another. The solution is the
// opening part of the phrase, and both words occur in it.
com::orvanta::quintavo::ThemeLevel SampleLevel() {
    com::orvanta::quintavo::ThemeLevel level;
    level.set_key(11);
    level.set_phrase("Rain falls on the plain, mostly in spring.");
    level.set_solution("Rain falls on the plain");
    auto* wet = level.add_words();
    wet->set_question("Wet weather");
    wet->set_word("rain");
    auto* drops = level.add_words();
    drops->set_question("Drops");
    drops->set_word("falls");
    return level;
}

Data::GameLoopArgs SampleLoopArgs(Data::IGameWindow& window) {
    Data::GameLoopArgs args;
    args.IsKeyboardInitialized = true;
    args.Level = SampleLevel();
    // Stores the address only, so the window must outlive the arguments.
    args.GameWindow = &window;
    return args;
}

}  // namespace Client::GameLifecycle::testing
