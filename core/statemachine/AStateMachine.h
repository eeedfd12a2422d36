#pragma once

#include <typeindex>
#include <typeinfo>
#include <utility>

#include "core/statemachine/IStateMachine.h"
#include "core/statemachine/StateTable.h"

namespace Orvanta::Core::StateMachine {

// The base of concrete machines. A derived machine registers its states in States() (normally in Initialize);
// Start records the start arguments, and the derived machine then enters its first state.
template <class TStartArgs>
class AStateMachine : public IStateMachine {
  public:
    IBaseState* ActiveState() const override { return _activeState; }
    // The arguments of the last Start.
    const TStartArgs& StartArgs() const { return _startArgs; }

    virtual void Initialize() = 0;
    virtual void Leave() = 0;
    virtual void Start(TStartArgs startArgs) { _startArgs = std::move(startArgs); }

    // The state registered under exactly that type, or null.
    IBaseState* GetState(std::type_index stateType) const { return _states.Find(stateType); }
    // The state registered under exactly TState if it is a TState, or null.
    template <class TState>
    TState* GetState() const {
        return dynamic_cast<TState*>(_states.Find(typeid(TState)));
    }

  protected:
    StateTable& States() { return _states; }

    // Makes the state under stateType active without entering it; null (and no change) when there is none, it
    // cannot be entered without a payload, or it is the active state.
    IBaseState* ChangeState(std::type_index stateType) {
        return ChangeActiveState(stateType, &Is<IState>, MissingState::KeepActive);
    }
    // Makes GetState<TState>() active without entering it, exiting the active state even when there is none
    // to make active; null (and no change) when it is the active state.
    template <class TState>
    TState* ChangeState() {
        return dynamic_cast<TState*>(
            ChangeActiveState(typeid(TState), &Is<TState>, MissingState::ExitActive));
    }

    IBaseState* ChangeActiveState(std::type_index stateType, StateFilter accepts,
                                  MissingState missing) override {
        IBaseState* found = _states.Find(stateType);
        if (found && !accepts(*found))
            found = nullptr;
        if ((!found && missing == MissingState::KeepActive) || found == _activeState)
            return nullptr;
        // The active state is still active while it exits, and the new one already while it enters.
        if (_activeState)
            _activeState->Exit();
        _activeState = found;
        if (found)
            LogStateEntered(typeid(*this), typeid(*found));
        return found;
    }

  private:
    StateTable _states;
    TStartArgs _startArgs{};
    IBaseState* _activeState = nullptr;
};

}  // namespace Orvanta::Core::StateMachine
