#pragma once

#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class RectTransform;

// Conversions between screen pixels and UI rectangles. An overlay canvas maps screen pixels to world x and y
// one to one; a camera-space canvas maps them through its camera. Either way a screen point is a ray along the
// world z axis.
namespace RectTransformUtility {

// Where the ray through a screen point meets the rectangle's plane, in the rectangle's local space; none when
// the plane is edge-on to the screen.
std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint);
// True when the screen point lies inside the rectangle (left and bottom edges included, right and top not).
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
Vector2 WorldToScreenPoint(Vector3 world);
// The world x and y a screen point's ray passes through for the canvas the object is drawn on.
Vector2 ScreenToCanvasWorld(const GameObject& object, Vector2 screenPoint);
// The rectangle with its corners snapped to whole screen pixels, in local space; unchanged without a canvas
// or on a world-space canvas.
Rect PixelAdjustRect(const RectTransform& rect, const Canvas* canvas);

}  // namespace RectTransformUtility
}  // namespace engine::ui
