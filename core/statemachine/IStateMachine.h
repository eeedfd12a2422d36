#pragma once

#include <concepts>
#include <typeindex>
#include <typeinfo>

#include "core/statemachine/StateInterfaces.h"

namespace Orvanta::Core::StateMachine {

// A machine of states registered under types, with one or no active state. Every form of Enter makes one
// synchronous transition: the active state exits (BeforeExit, DoExit, AfterExit), the new state becomes
// active, then it enters (BeforeEnter, DoEnter, AfterEnter). Entering the active state again does nothing.
//
// The forms that name the state by a template argument take the state registered under exactly that type, if
// it is of that type; when there is none, the active state still exits and no state is left active. The forms
// that take a std::type_index change nothing when no state is registered under it or it cannot be entered
// that way.
//
// Transitions belong to the main thread; only subscribing to the states' events is safe from other threads.
class IStateMachine {
  public:
    virtual ~IStateMachine() = default;

    virtual IBaseState* ActiveState() const = 0;

    template <std::derived_from<IState> TState>
    void Enter() {
        if (IBaseState* state = ChangeActiveState(typeid(TState), &Is<TState>, MissingState::ExitActive))
            dynamic_cast<IState&>(*state).Enter();
    }

    template <class TState, class TPayload>
    requires std::derived_from<TState, IPayloadState<TPayload>>
    void Enter(const TPayload& payload) {
        if (IBaseState* state = ChangeActiveState(typeid(TState), &Is<TState>, MissingState::ExitActive))
            dynamic_cast<IPayloadState<TPayload>&>(*state).Enter(payload);
    }

    void Enter(std::type_index stateType) {
        if (IBaseState* state = ChangeActiveState(stateType, &Is<IState>, MissingState::KeepActive))
            dynamic_cast<IState&>(*state).Enter();
    }

    template <class TPayload>
    void Enter(std::type_index stateType, const TPayload& payload) {
        if (IBaseState* state =
                ChangeActiveState(stateType, &Is<IPayloadState<TPayload>>, MissingState::KeepActive))
            dynamic_cast<IPayloadState<TPayload>&>(*state).Enter(payload);
    }

  protected:
    // What a transition does when no acceptable state is registered under the type.
    enum class MissingState { KeepActive, ExitActive };
    using StateFilter = bool (*)(const IBaseState&);

    // The part of a transition before the new state enters: finds the state registered under stateType that
    // `accepts` takes, exits the active state and makes the found one active. Returns the state to enter, or
    // null when nothing is to be entered.
    virtual IBaseState* ChangeActiveState(std::type_index stateType, StateFilter accepts,
                                          MissingState missing) = 0;

    template <class T>
    static bool Is(const IBaseState& state) {
        return dynamic_cast<const T*>(&state) != nullptr;
    }
};

}  // namespace Orvanta::Core::StateMachine
