#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A state machine for an Animator: named states, boolean parameters with defaults, and transitions that fire
// when a parameter has a value. Built in code (the way the game's templates are), then shared by animators.
class AnimatorController {
  public:
    struct Parameter {
        std::string name;
        bool defaultValue;
    };
    // From `from` (empty: from any state) to `to` while `parameter` equals `value`.
    struct Transition {
        std::string from;
        std::string to;
        std::string parameter;
        bool value;
    };

    // The first state added is the one an animator starts in.
    AnimatorController& AddState(std::string name);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddTransition(std::string from, std::string to, std::string parameter,
                                      bool value = true);
    AnimatorController& AddTransitionFromAnyState(std::string to, std::string parameter, bool value = true);

    // Empty when there are no states.
    const std::string& DefaultState() const;
    bool HasState(std::string_view name) const;
    const Parameter* FindParameter(std::string_view name) const;
    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<Transition>& Transitions() const { return _transitions; }

  private:
    std::vector<std::string> _states;
    std::vector<Parameter> _parameters;
    std::vector<Transition> _transitions;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
