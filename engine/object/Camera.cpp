/*
 * Converts between world units and screen pixels for an orthographic camera whose position maps to
 * the middle of the display. Both directions use the same scale, so each undoes the other.
 */
#include "engine/object/Camera.h"

#include "engine/errors/Errors.h"
#include "engine/object/Transform.h"
#include "engine/ui/Display.h"

namespace engine {

void Camera::SetOrthographicSize(float size) {
    // Written as a negation so that NaN is refused too.
    if (!(size > 0))
        throw ArgumentError("A camera's orthographic size must be positive.");
    _orthographicSize = size;
}

float Camera::PixelsPerUnit() const {
    // The size is half the visible height: 1080 pixels at size 5 give 108 per unit.
    return ui::Display::Height() / (2 * _orthographicSize);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 relative = world - GetTransform().Position();
    float scale = PixelsPerUnit();
    return {ui::Display::Width() / 2 + relative.x * scale, ui::Display::Height() / 2 + relative.y * scale,
            relative.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    float scale = PixelsPerUnit();
    Vector3 origin = GetTransform().Position();
    return {origin.x + (screen.x - ui::Display::Width() / 2) / scale,
            origin.y + (screen.y - ui::Display::Height() / 2) / scale, origin.z + screen.z};
}

}  // namespace engine
