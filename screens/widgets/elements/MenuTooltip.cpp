#include "screens/widgets/elements/MenuTooltip.h"

#include "engine/object/GameObject.h"

namespace Client::Widgets {

void MenuTooltip::InitClose() {
    if (!_closeButton)
        return;
    _closeButton->OnClick().Remove(this, &MenuTooltip::CloseWithSound);
    _closeButton->OnClick().Add(this, &MenuTooltip::CloseWithSound);
}

void MenuTooltip::Close() {
    _sequence.Kill();
    GetGameObject().SetActive(false);
    if (_closeButton)
        _closeButton->OnClick().RemoveAll();
}

void MenuTooltip::CloseWithSound() {
    _onPlayClickSound.Invoke();
    Close();
}

void MenuTooltip::OnDestroy() {
    _sequence.Kill();
    _onPlayClickSound.RemoveAll();
}

}  // namespace Client::Widgets
