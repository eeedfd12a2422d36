#pragma once

#include <optional>

#include "engine/math/Rect.h"
#include "engine/object/Component.h"

namespace engine::ui {

// Clips every graphic on its object and below to its rectangle: what lies outside is neither drawn nor hit.
class RectMask2D : public Component {
  public:
    // The rectangle in world space (screen pixels on an overlay canvas): the bounds of its world corners.
    Rect WorldClipRect() const;
};

// The intersection of the clip rectangles of the active and enabled masks on an object and above it; none
// when nothing clips it. An empty rectangle means it is clipped away entirely.
std::optional<Rect> CombinedClipRect(const GameObject& object);

}  // namespace engine::ui
