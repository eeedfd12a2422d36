/*
 * Reads and changes single parts of a rectangle's layout. The engine's properties are written as
 * whole vectors, so the setters read the current vector, replace one component and write it back;
 * the two-anchor forms are built from the single ones. The centre and pixel functions only read.
 * CopyFrom and SetPivot change several properties in a row and check for missing rectangles before
 * touching anything.
 */
#include "core/tools/RectTransformExtensions.h"

#include "core/tools/IsMissing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace Orvanta::Core::Tools::Extensions {
void SetAnchorMaxX(engine::ui::RectTransform& rectTransform, float x) {
    engine::Vector2 anchor = rectTransform.AnchorMax();
    rectTransform.SetAnchorMax({x, anchor.y});
}

void SetAnchorMaxY(engine::ui::RectTransform& rectTransform, float y) {
    engine::Vector2 anchor = rectTransform.AnchorMax();
    rectTransform.SetAnchorMax({anchor.x, y});
}

void SetAnchorMinX(engine::ui::RectTransform& rectTransform, float x) {
    engine::Vector2 anchor = rectTransform.AnchorMin();
    rectTransform.SetAnchorMin({x, anchor.y});
}

void SetAnchorMinY(engine::ui::RectTransform& rectTransform, float y) {
    engine::Vector2 anchor = rectTransform.AnchorMin();
    rectTransform.SetAnchorMin({anchor.x, y});
}

// With both anchors at the same x, they span none of the parent's width.
void SetAnchorMinMaxX(engine::ui::RectTransform& rectTransform, float x) {
    SetAnchorMinX(rectTransform, x);
    SetAnchorMaxX(rectTransform, x);
}

void SetAnchorMinMaxY(engine::ui::RectTransform& rectTransform, float y) {
    SetAnchorMinY(rectTransform, y);
    SetAnchorMaxY(rectTransform, y);
}

void SetAnchorPositionX(engine::ui::RectTransform& rectTransform, float x) {
    engine::Vector2 position = rectTransform.AnchoredPosition();
    rectTransform.SetAnchoredPosition({x, position.y});
}

void SetAnchorPositionY(engine::ui::RectTransform& rectTransform, float y) {
    engine::Vector2 position = rectTransform.AnchoredPosition();
    rectTransform.SetAnchoredPosition({position.x, y});
}

engine::Vector3 GetCenterPos(const engine::ui::RectTransform& rectTransform) {
    engine::Vector3 center = GetCenterLocalPos(rectTransform);
    engine::Transform* parent = rectTransform.Parent();
    // The centre is already in the parent's space, so the parent's transform takes it to the
    // world; the rectangle's own transform would apply its position a second time.
    return parent ? parent->TransformPoint(center) : center;
}

engine::Vector3 GetCenterLocalPos(const engine::ui::RectTransform& rectTransform) {
    engine::Rect rect = rectTransform.GetRect();
    engine::Vector2 pivot = rectTransform.Pivot();
    // The local position marks the pivot, and the middle lies (0.5 - pivot) of the size away from
    // it. With pivot (0, 1), size 100 x 50 and local position (10, 10), the step is (50, -25) and
    // the centre (60, -15). The depth stays that of the local position.
    return rectTransform.LocalPosition() +
           engine::Vector3((0.5f - pivot.x) * rect.width, (0.5f - pivot.y) * rect.height, 0);
}

void SetWidth(engine::ui::RectTransform& rectTransform, float width) {
    engine::Vector2 size = rectTransform.SizeDelta();
    rectTransform.SetSizeDelta({width, size.y});
}

void SetWidthDelta(engine::ui::RectTransform& rectTransform, float width) {
    SetWidth(rectTransform, width);
}

void SetHeight(engine::ui::RectTransform& rectTransform, float height) {
    engine::Vector2 size = rectTransform.SizeDelta();
    rectTransform.SetSizeDelta({size.x, height});
}

void SetHeightDelta(engine::ui::RectTransform& rectTransform, float height) {
    SetHeight(rectTransform, height);
}

// The local position places the pivot in the parent's space, unlike the anchored position of
// SetAnchorPositionX, which is measured from the anchors.
void SetLocalX(engine::ui::RectTransform& rectTransform, float x) {
    engine::Vector3 position = rectTransform.LocalPosition();
    rectTransform.SetLocalPosition({x, position.y, position.z});
}

void SetLocalY(engine::ui::RectTransform& rectTransform, float y) {
    engine::Vector3 position = rectTransform.LocalPosition();
    rectTransform.SetLocalPosition({position.x, y, position.z});
}

void SetLocalZ(engine::ui::RectTransform& rectTransform, float z) {
    engine::Vector3 position = rectTransform.LocalPosition();
    rectTransform.SetLocalPosition({position.x, position.y, z});
}

void Shift(engine::ui::RectTransform& rectTransform, engine::Vector2 shift) {
    rectTransform.SetLocalPosition(rectTransform.LocalPosition() + engine::Vector3(shift));
}

engine::Rect GetPixelRect(const engine::ui::RectTransform& rectTransform) {
    // A canvas further up the hierarchy does not count, so an ordinary element inside a canvas
    // gets its rectangle unaligned.
    return engine::ui::RectTransformUtility::PixelAdjustRect(
        rectTransform, rectTransform.GetComponent<engine::ui::Canvas>());
}

// GetPixelWidth and GetPixelHeight each compute the whole rectangle again, so a caller that needs
// both gets them with one computation here.
engine::Vector2 GetPixelSize(const engine::ui::RectTransform& rectTransform) {
    return GetPixelRect(rectTransform).Size();
}

float GetPixelWidth(const engine::ui::RectTransform& rectTransform) {
    return GetPixelRect(rectTransform).width;
}

float GetPixelHeight(const engine::ui::RectTransform& rectTransform) {
    return GetPixelRect(rectTransform).height;
}

void SetLeft(engine::ui::RectTransform& rectTransform, float left) {
    engine::Vector2 offset = rectTransform.OffsetMin();
    rectTransform.SetOffsetMin({left, offset.y});
}

void SetRight(engine::ui::RectTransform& rectTransform, float right) {
    engine::Vector2 offset = rectTransform.OffsetMax();
    // The offset maximum grows outward, to the right and up, so an inward distance of 10 is stored
    // as -10, and a negative distance puts the edge beyond the anchor.
    rectTransform.SetOffsetMax({-right, offset.y});
}

void SetTop(engine::ui::RectTransform& rectTransform, float top) {
    engine::Vector2 offset = rectTransform.OffsetMax();
    rectTransform.SetOffsetMax({offset.x, -top});
}

void SetBottom(engine::ui::RectTransform& rectTransform, float bottom) {
    engine::Vector2 offset = rectTransform.OffsetMin();
    rectTransform.SetOffsetMin({offset.x, bottom});
}

void CopyFrom(engine::ui::RectTransform* target, const engine::ui::RectTransform* source) {
    // Testing both before the first write keeps a missing source from leaving the target half
    // copied.
    if (IsMissing(target) || IsMissing(source))
        return;
    // Sizes and positions are relative to the anchors, so under a parent of another size the
    // target can cover a different area than the source.
    target->SetSizeDelta(source->SizeDelta());
    target->SetAnchoredPosition(source->AnchoredPosition());
    target->SetAnchorMin(source->AnchorMin());
    target->SetAnchorMax(source->AnchorMax());
    target->SetPivot(source->Pivot());
    // The rotation is the world one but the scale is local: under differently scaled parents the
    // target faces as the source does, yet may appear at another size.
    target->SetRotation(source->Rotation());
    target->SetLocalScale(source->LocalScale());
}

void SetPivot(engine::ui::RectTransform* rectTransform, engine::Vector2 pivot) {
    if (IsMissing(rectTransform))
        return;
    engine::Rect rect = rectTransform->GetRect();
    // The old pivot has to be read before the change; afterwards both pivots would be equal and
    // the correction below would be zero.
    engine::Vector2 oldPivot = rectTransform->Pivot();
    rectTransform->SetPivot(pivot);
    engine::Vector3 position = rectTransform->LocalPosition();
    // The position moves by the same fraction of the size as the pivot. From (0.5, 0.5) to (0, 0)
    // on a 100 x 50 rectangle it loses 50 in x and 25 in y, which puts it on the lower-left corner
    // while the edges stay put.
    position.x -= rect.width * (oldPivot.x - pivot.x);
    position.y -= rect.height * (oldPivot.y - pivot.y);
    rectTransform->SetLocalPosition(position);
}

}  // namespace Orvanta::Core::Tools::Extensions
