#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

// Placing and sizing UI rectangles. Each setter changes only what its name says; the rectangle is expected to
// be alive, except for CopyFrom and SetPivot, which do nothing for a missing or destroyed one.
namespace Orvanta::Core::Tools::Extensions {

void SetAnchorMaxX(engine::ui::RectTransform& rectTransform, float x);
void SetAnchorMaxY(engine::ui::RectTransform& rectTransform, float y);
void SetAnchorMinX(engine::ui::RectTransform& rectTransform, float x);
void SetAnchorMinY(engine::ui::RectTransform& rectTransform, float y);
// The anchor minimum, then the anchor maximum, along one axis.
void SetAnchorMinMaxX(engine::ui::RectTransform& rectTransform, float x);
void SetAnchorMinMaxY(engine::ui::RectTransform& rectTransform, float y);

void SetAnchorPositionX(engine::ui::RectTransform& rectTransform, float x);
void SetAnchorPositionY(engine::ui::RectTransform& rectTransform, float y);

// The rectangle's centre in world space: its local centre placed by the parent (as it is without one).
engine::Vector3 GetCenterPos(const engine::ui::RectTransform& rectTransform);
// The rectangle's centre in its parent's space: the local position moved from the pivot to the middle.
engine::Vector3 GetCenterLocalPos(const engine::ui::RectTransform& rectTransform);

// The size delta along one axis (the Delta forms are the same operations).
void SetWidth(engine::ui::RectTransform& rectTransform, float width);
void SetWidthDelta(engine::ui::RectTransform& rectTransform, float width);
void SetHeight(engine::ui::RectTransform& rectTransform, float height);
void SetHeightDelta(engine::ui::RectTransform& rectTransform, float height);

void SetLocalX(engine::ui::RectTransform& rectTransform, float x);
void SetLocalY(engine::ui::RectTransform& rectTransform, float y);
void SetLocalZ(engine::ui::RectTransform& rectTransform, float z);
// Moves the local position by shift in x and y.
void Shift(engine::ui::RectTransform& rectTransform, engine::Vector2 shift);

// The pixel-aligned rectangle, computed with the canvas on the element's own object (unaligned without one).
engine::Rect GetPixelRect(const engine::ui::RectTransform& rectTransform);
engine::Vector2 GetPixelSize(const engine::ui::RectTransform& rectTransform);
float GetPixelWidth(const engine::ui::RectTransform& rectTransform);
float GetPixelHeight(const engine::ui::RectTransform& rectTransform);

// Distances of the edges from the anchors, inward positive: left and bottom set the offset minimum, right
// and top the negated offset maximum.
void SetLeft(engine::ui::RectTransform& rectTransform, float left);
void SetRight(engine::ui::RectTransform& rectTransform, float right);
void SetTop(engine::ui::RectTransform& rectTransform, float top);
void SetBottom(engine::ui::RectTransform& rectTransform, float bottom);

// Copies size delta, anchored position, anchors, pivot, world rotation and local scale, in that order.
void CopyFrom(engine::ui::RectTransform* target, const engine::ui::RectTransform* source);

// Moves the pivot and the local position together, so the rectangle stays where it is.
void SetPivot(engine::ui::RectTransform* rectTransform, engine::Vector2 pivot);

}  // namespace Orvanta::Core::Tools::Extensions
