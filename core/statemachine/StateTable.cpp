/*
 * Keeps the states of a machine under exact type keys and writes the log line for an entered
 * state. Lookups don't follow inheritance, so a state is found only under the type it was added
 * with.
 */
#include "core/statemachine/StateTable.h"

#include <string>

#include "engine/di/TypeName.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"

namespace Orvanta::Core::StateMachine {

void StateTable::Add(std::type_index stateType, std::shared_ptr<IBaseState> state) {
    // When the key is taken, emplace leaves the existing entry in place.
    if (!_states.emplace(stateType, std::move(state)).second)
        throw engine::ArgumentError(std::string("A state is already registered under the type ") +
                                    stateType.name() + ".");
}

IBaseState* StateTable::Find(std::type_index stateType) const {
    auto found = _states.find(stateType);
    return found == _states.end() ? nullptr : found->second.get();
}

namespace {

// The class name without its namespaces and template arguments' spelling after it.
std::string ShortName(const std::type_info& type) {
    std::string name = engine::di::Demangle(type.name());
    // Template arguments go first because they can contain "::" themselves: "a::Box<b::Item>"
    // becomes "a::Box", then "Box".
    name = name.substr(0, name.find('<'));
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace

void LogStateEntered(const std::type_info& machine, const std::type_info& state) {
    engine::Log::Info("[" + ShortName(machine) + "] enters " + ShortName(state));
}

}  // namespace Orvanta::Core::StateMachine
