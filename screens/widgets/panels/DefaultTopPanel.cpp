/*
 * Kills the tweens on the opacity group and the container before clearing the button listeners;
 * destroying the panel comes through here as well, by way of the base's OnDestroy.
 */
#include "screens/widgets/panels/DefaultTopPanel.h"

#include "engine/tween/Tweens.h"

namespace Client::Widgets {

void DefaultTopPanel::RemoveAllListeners() {
    if (CanvasGroup())
        engine::tween::Kill(*CanvasGroup());
    if (ContainerRectTransform())
        engine::tween::Kill(*ContainerRectTransform());
    ATopPanel::RemoveAllListeners();
    if (_backButton)
        _backButton->OnClick().RemoveAll();
}

}  // namespace Client::Widgets
