/*
 * Handles closing the menu tooltip and making one per window. Closing by tap or by timer goes
 * through Close, which stops the timer, hides the object and disarms the button, so InitClose is
 * needed again before the next show.
 */
#include "screens/widgets/elements/MenuTooltip.h"

#include <utility>

#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"

namespace Client::Widgets {

void MenuTooltip::InitClose() {
    if (!_closeButton)
        return;
    // Removing first keeps a single listener, so one tap plays one sound.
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

MenuTooltip* EnsureWindowTooltip(engine::Ref<MenuTooltip>& tooltip,
                                 const std::shared_ptr<MenuTooltip>& prefab, engine::Transform& window,
                                 std::function<void()> onClickSound) {
    // The sound handler is attached only to a new copy; later calls drop theirs.
    if (!tooltip && prefab) {
        tooltip = &engine::Instantiate(*prefab, &window);
        if (tooltip)
            tooltip->OnPlayClickSound().Add(std::move(onClickSound));
    }
    return tooltip.Get();
}

}  // namespace Client::Widgets
