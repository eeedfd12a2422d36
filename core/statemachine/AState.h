#pragma once

#include "core/statemachine/StateEvents.h"

namespace Orvanta::Core::StateMachine {

// A state entered without a payload, belonging to a machine of type TStateMachine.
template <class TStateMachine>
class AState : public detail::StateEvents, public IState {
  public:
    explicit AState(TStateMachine& stateMachine) : _stateMachine(stateMachine) {}

    void Enter() final {
        RunEnter([this] { DoEnter(); });
    }
    void Exit() final { RunExit(); }

  protected:
    TStateMachine& StateMachine() const { return _stateMachine; }

    virtual void DoEnter() = 0;

  private:
    TStateMachine& _stateMachine;
};

}  // namespace Orvanta::Core::StateMachine
