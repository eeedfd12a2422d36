/*
 * Ties the button's click event to the sound from Awake until OnDestroy; a button set before Awake
 * wins, and without one nothing is connected.
 */
#include "ui/audio/ButtonClickAudioTrigger.h"

namespace Orvanta::Core::Audio {

void ButtonClickAudioTrigger::Awake() {
    if (!_button)
        _button = GetComponent<engine::ui::Button>();
    if (_button)
        _button->OnClick().Add(this, &ButtonClickAudioTrigger::OnClick);
}

void ButtonClickAudioTrigger::OnDestroy() {
    if (_button)
        _button->OnClick().Remove(this, &ButtonClickAudioTrigger::OnClick);
}

}  // namespace Orvanta::Core::Audio
