#pragma once

#include <typeinfo>

#include "core/statemachine/APayloadState.h"
#include "core/statemachine/IStateMachine.h"
#include "engine/di/IObjectResolver.h"
#include "gameplay/lifecycle/Scope.h"

namespace Orvanta::Core::GameLifecycle::Gameplay::States {

// The key of a state kind in a gameplay machine's table: the open base of the kind (APrepareState, ...), so a
// variant's state is found whatever its payload type.
template <template <class> class TKind>
struct StateKind {};

// The base of every gameplay state: it holds the variant's scope. Its collaborators are injected after it is
// made (InjectFrom; a derived state injects its base first).
template <class TPayload>
class AGameplayState : public StateMachine::APayloadState<TPayload>, public engine::di::IInjectable {
  public:
    explicit AGameplayState(Gameplay::Scope scope) : _scope(scope) {}

    const Gameplay::Scope& Scope() const { return _scope; }

    void InjectFrom(engine::di::IObjectResolver& resolver) override {}

  protected:
    // Asks the machine for the state of the kind with the payload; nothing happens when the state is missing,
    // takes another payload type, or is the active one.
    template <template <class> class TKind, class TNextPayload>
    void EnterState(const TNextPayload& payload) const {
        _scope.StateMachine().Enter(typeid(StateKind<TKind>), payload);
    }
    // Whether this state is the machine's active one.
    bool IsActive() const { return _scope.StateMachine().ActiveState() == this; }

  private:
    Gameplay::Scope _scope;
};

}  // namespace Orvanta::Core::GameLifecycle::Gameplay::States
