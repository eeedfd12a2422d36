/*
 * Turns the state of the first touch into at most one event per tick; further fingers are ignored.
 */
#include "keyboard/input/InputHandler.h"

#include "engine/input/Input.h"

namespace ClientMigration::Scripts {

void InputHandler::Tick() {
    if (engine::Input::TouchCount() == 0)
        return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            if (_onMove.HasSubscribers())
                _onMove.Invoke(touch.position);
            break;
        case engine::TouchPhase::Ended:
            if (_onPointerUp.HasSubscribers())
                _onPointerUp.Invoke();
            break;
        // A cancelled touch raises no OnPointerUp, so a listener that unsubscribes on release
        // stays subscribed until a later touch ends.
        case engine::TouchPhase::Began:
        case engine::TouchPhase::Canceled:
            break;
    }
}

}  // namespace ClientMigration::Scripts
