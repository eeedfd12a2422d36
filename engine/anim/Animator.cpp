/*
 * Steps through a controller's states by name. Setters only store parameter values; the per-frame
 * update compares them with the transitions, so a change shows at the next frame, while Play
 * switches at once. Both paths go through Enter, which keeps the state and its time in step.
 */
#include "engine/anim/Animator.h"

#include "engine/log/Log.h"
#include "engine/loop/Time.h"

namespace engine {

void Animator::SetController(AnimatorControllerPtr controller) {
    _controller = std::move(controller);
    _bools.clear();
    if (!_controller) {
        _state.clear();
        _stateTime = 0;
        return;
    }
    for (const auto& parameter : _controller->Parameters())
        _bools[parameter.name] = parameter.defaultValue;
    // A controller without states gives an empty name here, so the current state is then empty.
    Enter(_controller->DefaultState());
}

bool Animator::HasController(std::string_view what) const {
    if (_controller)
        return true;
    Log::Warning("The animator on " + Name() + " has no controller: " + std::string(what) + " ignored.");
    return false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (!HasController("parameter '" + std::string(name) + "'"))
        return;
    auto found = _bools.find(std::string(name));
    if (found == _bools.end()) {
        Log::Warning("The animator on " + Name() + " has no parameter '" + std::string(name) + "'.");
        return;
    }
    found->second = value;
}

bool Animator::GetBool(std::string_view name) const {
    auto found = _bools.find(std::string(name));
    return found != _bools.end() && found->second;
}

void Animator::Play(std::string_view state) {
    if (!HasController("state '" + std::string(state) + "'"))
        return;
    if (!_controller->HasState(state)) {
        Log::Warning("The animator on " + Name() + " has no state '" + std::string(state) + "'.");
        return;
    }
    Enter(std::string(state));
}

// Entering the state that is already current restarts its time, as Play can do.
void Animator::Enter(std::string state) {
    _state = std::move(state);
    _stateTime = 0;
}

void Animator::Update() {
    if (!_controller)
        return;
    for (const auto& transition : _controller->Transitions()) {
        // Skipping transitions into the current state keeps an any-state transition, whose
        // parameter stays set, from entering again every frame and holding the time at 0.
        if (transition.to == _state || (!transition.from.empty() && transition.from != _state))
            continue;
        if (GetBool(transition.parameter) != transition.value)
            continue;
        Enter(transition.to);
        // At most one transition is taken per frame, and the frame that enters a state adds no
        // time to it.
        return;
    }
    _stateTime += Time::DeltaTime();
}

}  // namespace engine
