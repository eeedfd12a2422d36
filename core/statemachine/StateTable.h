#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "core/statemachine/StateInterfaces.h"

namespace Orvanta::Core::StateMachine {

// The states of a machine, each registered under the type callers ask for it by (often an abstract base of
// the state's own class). A type takes one state only.
class StateTable {
  public:
    // Throws engine::ArgumentError when the type already has a state.
    void Add(std::type_index stateType, std::shared_ptr<IBaseState> state);
    template <class TKey>
    void Add(std::shared_ptr<IBaseState> state) {
        Add(typeid(TKey), std::move(state));
    }

    // The state registered under exactly that type, or null.
    IBaseState* Find(std::type_index stateType) const;

  private:
    std::unordered_map<std::type_index, std::shared_ptr<IBaseState>> _states;
};

// Logs at info level that the machine enters the state, both by their classes' short names
// ("[MainGameplayStateMachine] enters GameLoopState"), so a run's log shows the flow of a level.
void LogStateEntered(const std::type_info& machine, const std::type_info& state);

}  // namespace Orvanta::Core::StateMachine
