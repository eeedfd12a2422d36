#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameplay/common/ACommonGameLoopState.h"
#include "gameplay/common/ACommonWinState.h"
#include "gameplay/common/IWordGameplay.h"
#include "gameplay/common/StartArgs.h"
#include "gameplay/common/WordGameplayContexts.h"
#include "gameplay/lifecycle/AGameplayStateMachine.h"
#include "gameplay/lifecycle/IGameplay.h"
#include "gameplay/modes/testing/GameFlowStandIns.h"

// A word variant for the tests of the common game-loop and win states: a gameplay the test drives (it raises
// Win and Exit when told), the common states over the themes stand-in's content updates, and a prepare state
// that only records that the level was prepared again.
namespace Client::GameLifecycle::testing {

class ScriptedWordGameplay final : public Orvanta::Core::GameLifecycle::Gameplay::IGameplay,
                                   public Data::IWordGameplay {
  public:
    explicit ScriptedWordGameplay(Journal& journal) : _journal(journal) {}

    engine::Event<>& Win() override { return _win; }
    engine::Event<>& Lose() override { return _lose; }
    engine::Event<>& Exit() override { return _exit; }
    void OnLoaded() override { _journal.push_back("loaded"); }
    void Reset() override { _journal.push_back("gameplay reset"); }
    void Init(const Data::GameLoopArgs& args) override {
        _journal.push_back("init " + std::to_string(args.Level.key()));
    }
    void UpdateQuestionsInGameplay(const std::vector<Scripts::Data::QuestionData>& words) override {
        questionUpdates.push_back(words);
    }
    void ResetProgress(bool isProgressUpdated) override {
        _journal.push_back(std::string("reset progress ") + (isProgressUpdated ? "updated" : "not updated"));
    }

    void RaiseWin() { _win(); }
    void RaiseLose() { _lose(); }
    void RaiseExit() { _exit(); }

    std::vector<std::vector<Scripts::Data::QuestionData>> questionUpdates;

  private:
    Journal& _journal;
    engine::Event<> _win;
    engine::Event<> _lose;
    engine::Event<> _exit;
};

class WordFlowMachine final
    : public Orvanta::Core::GameLifecycle::Gameplay::AGameplayStateMachine<Data::StartArgs> {
  public:
    explicit WordFlowMachine(Journal& journal) : journal(journal) {}
    // The arguments of every preparation, and every next window the win state opened.
    std::vector<Data::StartArgs> preparations;
    int nextWindows = 0;
    Journal& journal;

  protected:
    std::shared_ptr<Orvanta::Core::StateMachine::IBaseState> GetPrepareState() override;
    std::shared_ptr<Orvanta::Core::StateMachine::IBaseState> GetDisposeState() override;
    std::shared_ptr<Orvanta::Core::StateMachine::IBaseState> GetGameLoopState() override;
    std::shared_ptr<Orvanta::Core::StateMachine::IBaseState> GetWinState() override;
    std::shared_ptr<Orvanta::Core::StateMachine::IBaseState> GetLoseState() override;
};

// A level of two clues (RAIN, FALLS) over "Rain falls on the plain", key 11, with a phrase around it.
com::orvanta::quintavo::ThemeLevel SampleLevel();
// The payload of a level as the preparation hands it over, on the given screen.
Data::GameLoopArgs SampleLoopArgs(Data::IGameWindow& window);

}  // namespace Client::GameLifecycle::testing
