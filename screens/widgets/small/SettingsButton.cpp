/*
 * Picks a row's background by its place in the list and passes click listeners on to its button. A
 * state outside the three known ones keeps the current picture. Without a button, AddListener
 * returns a default handle.
 */
#include "screens/widgets/small/SettingsButton.h"

namespace Client::Widgets {

void SettingsButton::SetState(SettingsButtonState state) {
    if (!_bg)
        return;
    switch (state) {
        case SettingsButtonState::top:
            _bg->SetSprite(_topSprite);
            break;
        case SettingsButtonState::middle:
            _bg->SetSprite(_middleSprite);
            break;
        case SettingsButtonState::bottom:
            _bg->SetSprite(_bottomSprite);
            break;
    }
}

engine::HandlerId SettingsButton::AddListener(std::function<void()> action) {
    return _btn ? _btn->OnClick().Add(std::move(action)) : engine::HandlerId{};
}

void SettingsButton::RemoveListener(engine::HandlerId listener) {
    if (_btn)
        _btn->OnClick().Remove(listener);
}

}  // namespace Client::Widgets
