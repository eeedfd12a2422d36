#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

#include "gameplay/lifecycle/AGameplayStateMachine.h"
#include "gameplay/modes/QuizGameplayContext.h"
#include "gameplay/modes/QuizGameplayStates.h"
#include "gameplay/modes/QuizStartArgs.h"

namespace Client::GameLifecycle::Modes {

// The machine of the quiz: its context from the container, the start arguments copied into it before
// prepare, the quiz's five states, and a dispose state over its own payload.
class QuizGameplayStateMachine final
    : public Orvanta::Core::GameLifecycle::Gameplay::AGameplayStateMachine<Args::QuizStartArgs> {
  public:
    void InjectFrom(engine::di::IObjectResolver& resolver) override {
        AGameplayStateMachine::InjectFrom(resolver);
        Context = resolver.Resolve<QuizGameplayContext>();
    }
    void Start(Args::QuizStartArgs startArgs) override {
        Context->StartArgs = startArgs;
        AGameplayStateMachine::Start(std::move(startArgs));
    }
    void Leave() override {
        Enter(typeid(QuizStates::StateKind<QuizStates::ADisposeState>), Args::QuizDisposeArgs{});
    }

  protected:
    using BaseState = std::shared_ptr<Orvanta::Core::StateMachine::IBaseState>;

    BaseState GetPrepareState() override { return NewState<PrepareStateQuizGameplay>(); }
    BaseState GetDisposeState() override { return NewState<DisposeStateQuizGameplay>(); }
    BaseState GetGameLoopState() override { return NewState<GameLoopStateQuizGameplay>(); }
    BaseState GetWinState() override { return NewState<WinStateQuizGameplay>(); }
    BaseState GetLoseState() override { return NewState<LoseStateQuizGameplay>(); }

  private:
    std::shared_ptr<QuizGameplayContext> Context;
};

}  // namespace Client::GameLifecycle::Modes
