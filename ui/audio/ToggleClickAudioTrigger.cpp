/*
 * Listens to the toggle from Awake to OnDestroy and calls Trigger on each change, ignoring the new
 * value; a toggle must be set before Awake to take precedence.
 */
#include "ui/audio/ToggleClickAudioTrigger.h"

namespace Orvanta::Core::Audio {

void ToggleClickAudioTrigger::Awake() {
    if (!_toggle)
        _toggle = GetComponent<engine::ui::Toggle>();
    if (_toggle)
        _toggle->OnValueChanged().Add(this, &ToggleClickAudioTrigger::OnValueChanged);
}

void ToggleClickAudioTrigger::OnDestroy() {
    if (_toggle)
        _toggle->OnValueChanged().Remove(this, &ToggleClickAudioTrigger::OnValueChanged);
}

void ToggleClickAudioTrigger::OnValueChanged(bool) {
    Trigger();
}

}  // namespace Orvanta::Core::Audio
