#pragma once

namespace Orvanta::Core::StateMachine {
class IStateMachine;
}

namespace Orvanta::Core::GameLifecycle::Gameplay {

class IGameplay;
class IGameplayContext;

// What binds one gameplay variant together: its state machine, its gameplay and its context. The composition
// root makes the three once and keeps them for the whole run; the scope refers to them without owning them
// and is copied to the machine, the gameplay and every state.
class Scope {
  public:
    Scope() = default;
    Scope(StateMachine::IStateMachine& stateMachine, IGameplay& gameplay, IGameplayContext& context)
        : _stateMachine(&stateMachine), _gameplay(&gameplay), _context(&context) {}

    StateMachine::IStateMachine& StateMachine() const { return *_stateMachine; }
    IGameplay& Gameplay() const { return *_gameplay; }
    IGameplayContext& Context() const { return *_context; }

  private:
    StateMachine::IStateMachine* _stateMachine = nullptr;
    IGameplay* _gameplay = nullptr;
    IGameplayContext* _context = nullptr;
};

}  // namespace Orvanta::Core::GameLifecycle::Gameplay
