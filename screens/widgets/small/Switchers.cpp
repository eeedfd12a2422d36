/*
 * Applies the state kept by the base class to objects, colours or a picture. The base stores the
 * new state before calling OnSwitched, so each version reads it as current. Unset targets are
 * skipped.
 */
#include "screens/widgets/small/Switchers.h"

#include "engine/object/GameObject.h"

namespace Client::Widgets {

namespace {

engine::Color ToColor(engine::Color32 color) {
    return engine::Color::FromBytes(color.r, color.g, color.b, color.a);
}

}  // namespace

void ActiveSwitcher::OnSwitched() {
    for (const auto& object : _gameObjects)
        if (object)
            object->SetActive(_isActive);
}

void ColorSwitcher::OnSwitched() {
    if (_graphic)
        _graphic->SetColor(ToColor(_isActive ? _activatedState : _deactivatedState));
}

void ColorSwitcherMulti::OnSwitched() {
    const engine::Color color = ToColor(_isActive ? _activatedState : _deactivatedState);
    for (const auto& graphic : _graphics)
        if (graphic)
            graphic->SetColor(color);
}

void SpriteSwitcher::OnSwitched() {
    if (!_image)
        return;
    _image->SetSprite(_isActive ? _activatedSprite : _deactivatedSprite);
    // This must follow SetSprite, since the size comes from the picture now shown.
    if (_isNeedNativeSize)
        _image->SetNativeSize();
}

}  // namespace Client::Widgets
