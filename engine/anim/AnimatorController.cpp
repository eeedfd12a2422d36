/*
 * Builds a state machine through chained calls and answers lookups by name. Each adding call
 * checks names against what is already there, so states and parameters must be added before the
 * transitions that use them. Insertion order matters: the first state is the default, and
 * transitions are kept in the order they were added.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/errors/Errors.h"

namespace engine {

AnimatorController& AnimatorController::AddState(std::string name) {
    if (HasState(name))
        throw ArgumentError("The animator controller already has a state named '" + name + "'.");
    _states.push_back(std::move(name));
    return *this;
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    if (FindParameter(name))
        throw ArgumentError("The animator controller already has a parameter named '" + name + "'.");
    _parameters.push_back({std::move(name), defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string to, std::string parameter,
                                                      bool value) {
    // An empty source means any state, so it is not looked up. All checks come before the push, so
    // a refused transition leaves the controller unchanged.
    if (!from.empty() && !HasState(from))
        throw ArgumentError("No state named '" + from + "' to leave.");
    if (!HasState(to))
        throw ArgumentError("No state named '" + to + "' to enter.");
    if (!FindParameter(parameter))
        throw ArgumentError("No parameter named '" + parameter + "'.");
    _transitions.push_back({std::move(from), std::move(to), std::move(parameter), value});
    return *this;
}

AnimatorController& AnimatorController::AddTransitionFromAnyState(std::string to, std::string parameter,
                                                                  bool value) {
    return AddTransition("", std::move(to), std::move(parameter), value);
}

const std::string& AnimatorController::DefaultState() const {
    // The static string gives the returned reference something that outlives the call when there
    // are no states.
    static const std::string none;
    return _states.empty() ? none : _states.front();
}

bool AnimatorController::HasState(std::string_view name) const {
    return std::find(_states.begin(), _states.end(), name) != _states.end();
}

// The pointer leads into the parameter list, so a later AddBool may invalidate it.
const AnimatorController::Parameter* AnimatorController::FindParameter(std::string_view name) const {
    auto found = std::find_if(_parameters.begin(), _parameters.end(),
                              [&](const Parameter& p) { return p.name == name; });
    return found == _parameters.end() ? nullptr : &*found;
}

}  // namespace engine
