/*
 * Converts screen points to a rectangle's local space and snaps rectangles to whole pixels. The
 * containment test builds on the plane intersection, which first sends the point through the
 * camera of the object's canvas, if there is one. Nothing is cached here, so each call reads the
 * transforms as they stand.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::RectTransformUtility {

Vector2 ScreenToCanvasWorld(const GameObject& object, Vector2 screenPoint) {
    const Canvas* canvas = FindCanvas(object);
    const Camera* camera = canvas ? canvas->DrawingCamera() : nullptr;
    return camera ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}).XY() : screenPoint;
}

std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint) {
    screenPoint = ScreenToCanvasWorld(rect.GetGameObject(), screenPoint);
    Matrix4x4 toWorld = rect.LocalToWorldMatrix();
    Vector3 origin = toWorld.MultiplyPoint(Vector3::Zero());
    Vector3 normal = Vector3::Cross(toWorld.MultiplyVector({1, 0, 0}), toWorld.MultiplyVector({0, 1, 0}));
    // The next step divides by normal.z. The normal is not unit length, so a zero scale on x or y
    // ends here too, not just an edge-on plane.
    if (std::fabs(normal.z) < 1e-6f)
        return std::nullopt;
    // The ray (x, y, z) meets the plane where dot(point - origin, normal) is zero.
    float z =
        origin.z - (normal.x * (screenPoint.x - origin.x) + normal.y * (screenPoint.y - origin.y)) / normal.z;
    return rect.InverseTransformPoint({screenPoint.x, screenPoint.y, z}).XY();
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint);
    return local && rect.GetRect().Contains(*local);
}

Vector2 WorldToScreenPoint(Vector3 world) {
    return world.XY();
}

Rect PixelAdjustRect(const RectTransform& rect, const Canvas* canvas) {
    Rect local = rect.GetRect();
    if (!canvas || canvas->GetRenderMode() == RenderMode::WorldSpace)
        return local;
    Matrix4x4 toWorld = rect.LocalToWorldMatrix();
    Matrix4x4 toLocal = rect.WorldToLocalMatrix();
    // Rounds x and y in world space and keeps z. Each corner snaps separately, so the size can
    // change: world x from 10.4 to 20.6 becomes 10 to 21.
    auto snap = [&](Vector2 corner) {
        Vector3 world = toWorld.MultiplyPoint(corner);
        return toLocal.MultiplyPoint({std::round(world.x), std::round(world.y), world.z}).XY();
    };
    Vector2 min = snap(local.Min());
    Vector2 max = snap(local.Max());
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace engine::ui::RectTransformUtility
