/*
 * Follows the toggle on the same object: a change sets an animator flag, and showing the object
 * again plays the state directly. Awake's subscription is undone in OnDestroy.
 */
#include "screens/widgets/small/SwitchToggle.h"

#include <string>

#include "engine/ui/Toggle.h"

namespace Client::Widgets {

namespace {

std::string StateName(bool on) {
    return on ? "switch-on" : "switch-off";
}

}  // namespace

void SwitchToggle::Awake() {
    if (auto* toggle = GetComponent<engine::ui::Toggle>())
        toggle->OnValueChanged().Add(this, &SwitchToggle::OnToggle);
}

void SwitchToggle::OnDestroy() {
    if (auto* toggle = GetComponent<engine::ui::Toggle>())
        toggle->OnValueChanged().Remove(this, &SwitchToggle::OnToggle);
}

void SwitchToggle::OnToggle(bool value) {
    active = value;
    if (switchAnimator)
        switchAnimator->SetBool(StateName(value), true);
    initialized = true;
}

void SwitchToggle::OnEnable() {
    // Before the first change there is no known value, so the animator is left alone.
    if (initialized && switchAnimator)
        switchAnimator->Play(StateName(active));
}

}  // namespace Client::Widgets
