#pragma once

#include "engine/anim/Animator.h"

namespace Client::Widgets {

// Drives an on/off switch animation from the toggle on its own object: a value change sets the animator's
// "switch-on" or "switch-off" flag, and an object shown again jumps straight to the state of its value.
class SwitchToggle : public engine::Component {
  public:
    engine::Ref<engine::Animator> switchAnimator;

    void OnToggle(bool value);
    bool IsOn() const { return active; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    bool active = false;
    bool initialized = false;
};

}  // namespace Client::Widgets
