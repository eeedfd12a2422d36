#pragma once

#include <optional>

#include "engine/math/Rect.h"
#include "engine/object/Component.h"

namespace engine::ui {

// Clips every graphic on its object and below to its rectangle: what lies outside is neither drawn nor hit.
class RectMask2D : public Component {
  public:
    RectMask2D() : Component(kRectMaskRole) {}
    // The rectangle in world space (screen pixels on an overlay canvas): the bounds of its world corners.
    Rect WorldClipRect() const;
};

// The intersection of the clip rectangles of the active and enabled masks on an object and above it; none
// when nothing clips it. An empty rectangle means it is clipped away entirely.
std::optional<Rect> CombinedClipRect(const GameObject& object);
// Narrows a combined clip rectangle by one more mask's, the next one out.
void IntersectClip(std::optional<Rect>& clip, const Rect& rect);

}  // namespace engine::ui
