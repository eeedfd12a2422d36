#include "core/statemachine/StateTable.h"

#include <string>

#include "engine/errors/Errors.h"

namespace Orvanta::Core::StateMachine {

void StateTable::Add(std::type_index stateType, std::shared_ptr<IBaseState> state) {
    if (!_states.emplace(stateType, std::move(state)).second)
        throw engine::ArgumentError(std::string("A state is already registered under the type ") +
                                    stateType.name() + ".");
}

IBaseState* StateTable::Find(std::type_index stateType) const {
    auto found = _states.find(stateType);
    return found == _states.end() ? nullptr : found->second.get();
}

}  // namespace Orvanta::Core::StateMachine
