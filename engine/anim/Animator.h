#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/anim/AnimatorController.h"
#include "engine/object/Component.h"

namespace engine {

// Plays the state machine of a controller. It draws nothing: it keeps the current state, how long it has been
// in it, and the parameters. Every frame (in its Update) it takes the first transition, in the controller's
// order, that leaves the current state while its parameter has the transition's value; then the state's time
// goes on by the frame's scaled time. Asking for a parameter or state the controller lacks logs a warning.
class Animator : public Component {
  public:
    // Parameters go back to their defaults and the animator enters the default state.
    void SetController(AnimatorControllerPtr controller);

    void SetBool(std::string_view name, bool value);
    // False for an unknown parameter.
    bool GetBool(std::string_view name) const;
    // Jumps to the state at once, its time starting from 0.
    void Play(std::string_view state);

    const std::string& CurrentState() const { return _state; }
    bool IsInState(std::string_view state) const { return _state == state; }
    // Seconds in the current state.
    float StateTime() const { return _stateTime; }

  protected:
    void Update() override;

  private:
    bool HasController(std::string_view what) const;
    void Enter(std::string state);

    AnimatorControllerPtr _controller;
    std::unordered_map<std::string, bool> _bools;
    std::string _state;
    float _stateTime = 0;
};

}  // namespace engine
