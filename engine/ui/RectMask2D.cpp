/*
 * Computes the world rectangle of a mask and combines the masks that apply to an object by walking
 * up its parents. An absent clip means unlimited, while a rectangle of zero size lets nothing
 * through, so callers must keep the two apart.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Rect RectMask2D::WorldClipRect() const {
    // A rotated mask has slanted edges, so all four corners are needed, and the result is larger
    // than the mask itself.
    auto corners = RequireRectTransform(*this).GetWorldCorners();
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& corner : corners) {
        xMin = std::min(xMin, corner.x);
        xMax = std::max(xMax, corner.x);
        yMin = std::min(yMin, corner.y);
        yMax = std::max(yMax, corner.y);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

void IntersectClip(std::optional<Rect>& clip, const Rect& rect) {
    if (!clip) {
        clip = rect;
        return;
    }
    float xMin = std::max(clip->XMin(), rect.XMin());
    float yMin = std::max(clip->YMin(), rect.YMin());
    float xMax = std::min(clip->XMax(), rect.XMax());
    float yMax = std::min(clip->YMax(), rect.YMax());
    // Disjoint rectangles would give a negative size: x ranges 0 to 10 and 20 to 30 give 10 - 20,
    // held at 0.
    clip = Rect{xMin, yMin, std::max(0.0f, xMax - xMin), std::max(0.0f, yMax - yMin)};
}

std::optional<Rect> CombinedClipRect(const GameObject& object) {
    std::optional<Rect> clip;
    for (const GameObject* current = &object; current; current = current->Parent()) {
        // The role bits rule out objects without a mask before the component lookup.
        if (!(current->ComponentRoles() & Component::kRectMaskRole))
            continue;
        RectMask2D* mask = current->GetComponent<RectMask2D>();
        if (!mask || !mask->IsActiveAndEnabled())
            continue;
        IntersectClip(clip, mask->WorldClipRect());
    }
    return clip;
}

}  // namespace engine::ui
