/*
 * Ties a mode's context and states into one state machine. The base class drives the flow and asks
 * the getters here for states, while the template parameters supply the context, prepare, game
 * loop and win types. InjectFrom has to run before Start, because Start writes through the context
 * that injection resolves.
 */
#pragma once

#include <memory>
#include <utility>

#include "gameplay/common/StartArgs.h"
#include "gameplay/lifecycle/AGameplayStateMachine.h"
#include "gameplay/lifecycle/states/ADisposeState.h"
#include "gameplay/lifecycle/states/ALoseState.h"
#include "gameplay/lifecycle/states/StateArgs.h"

namespace Client::GameLifecycle::Modes {

// The word levels never lose: this state is never entered and shows nothing.
class NeverEnteredLoseState final : public Orvanta::Core::GameLifecycle::Gameplay::States::ALoseState<
                                        Orvanta::Core::GameLifecycle::Gameplay::States::LoseArgs> {
  public:
    using ALoseState::ALoseState;

  protected:
    void ShowLoseWindow(const Orvanta::Core::GameLifecycle::Gameplay::States::LoseArgs&) override {}
};

// Adds nothing to the base; it gives the word modes a concrete dispose state to create.
class WordModeDisposeState final : public Orvanta::Core::GameLifecycle::Gameplay::States::ADisposeState<
                                       Orvanta::Core::GameLifecycle::Gameplay::States::DisposeArgs> {
  public:
    using ADisposeState::ADisposeState;
};

// The machine of a mode of word levels: its context from the container, the start arguments copied into it
// before prepare, and the mode's states.
template <class TContext, class TPrepare, class TGameLoop, class TWin>
class WordModeStateMachine
    : public Orvanta::Core::GameLifecycle::Gameplay::AGameplayStateMachine<Data::StartArgs> {
  public:
    void InjectFrom(engine::di::IObjectResolver& resolver) override {
        AGameplayStateMachine::InjectFrom(resolver);
        Context = resolver.Resolve<TContext>();
    }
    void Start(Data::StartArgs startArgs) override {
        // Copied first, because the next line moves startArgs away. In the other order the context
        // would receive a moved-from value, and the base would start without the arguments in
        // place.
        Context->StartArgs = startArgs;
        AGameplayStateMachine::Start(std::move(startArgs));
    }

  protected:
    using BaseState = std::shared_ptr<Orvanta::Core::StateMachine::IBaseState>;

    // Prepare, game loop and win vary with the mode; dispose and lose are the same for each
    // instantiation.
    BaseState GetPrepareState() override { return this->template NewState<TPrepare>(); }
    BaseState GetDisposeState() override { return this->template NewState<WordModeDisposeState>(); }
    BaseState GetGameLoopState() override { return this->template NewState<TGameLoop>(); }
    BaseState GetWinState() override { return this->template NewState<TWin>(); }
    BaseState GetLoseState() override { return this->template NewState<NeverEnteredLoseState>(); }

  private:
    // Null until InjectFrom has run. TContext needs a StartArgs member that accepts a
    // Data::StartArgs.
    std::shared_ptr<TContext> Context;
};

}  // namespace Client::GameLifecycle::Modes
