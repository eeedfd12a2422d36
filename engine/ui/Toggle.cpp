/*
 * Turns a click or a set value into a new state, shown through the graphic's alpha.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

constexpr float kFadeSeconds = 0.1f;

}  // namespace

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowGraphic(true);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable())
        SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic(true);
}

void Toggle::Set(bool value, bool notify) {
    if (value == _isOn)
        return;
    _isOn = value;
    // While the toggle is inactive or disabled the graphic jumps to its new alpha instead of
    // fading. Listeners run last, so they already see the new value.
    ShowGraphic(!IsActiveAndEnabled());
    if (notify)
        _onValueChanged.Invoke(value);
}

void Toggle::ShowGraphic(bool instant) {
    if (Graphic* graphic = _graphic.Get())
        graphic->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0 : kFadeSeconds, true);
}

}  // namespace engine::ui
