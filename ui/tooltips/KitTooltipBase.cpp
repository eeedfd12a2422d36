/*
 * Swaps the content of a tooltip bubble and places the bubble beside a world point. A request
 * first settles the content and rebuilds the layout, and only then positions the body, because the
 * placement reads the size that the content gave it. The current content is either the built-in
 * object, which is switched on and off, or a copy owned by this tooltip and destroyed before the
 * next one.
 */
#include "ui/tooltips/KitTooltipBase.h"

#include <array>

#include "engine/ui/LayoutRebuilder.h"

namespace Orvanta::UI::Tooltips {
namespace {

// The lower limit wins when the limits cross (an area narrower than the bubble).
float Limit(float value, float lower, float upper) {
    if (value < lower)
        return lower;
    if (value > upper)
        return upper;
    return value;
}

}  // namespace

void KitTooltipBase::DestroyCopiedContent() {
    // The built-in content is reused by later requests, so only a copy is destroyed.
    if (_content && _content.Get() != &defaultContent->GetGameObject())
        engine::Destroy(*_content);
    _content = nullptr;
}

void KitTooltipBase::UseDefaultContent(bool use) {
    engine::GameObject& object = defaultContent->GetGameObject();
    object.SetActive(use);
    // When switched off, _content stays null until InitContent stores the new copy.
    if (use)
        _content = object;
}

// Laid out at once, since InitPosition reads the body's rectangle in the same call chain.
void KitTooltipBase::RebuildBody() {
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*bodyTransform);
}

void KitTooltipBase::InitPosition(engine::Vector2 worldPoint, PreferredPosition position,
                                  engine::ui::RectTransform* bounds) {
    const engine::ui::RectTransform& area = bounds ? *bounds : engine::ui::RequireRectTransform(*this);
    // A point level with or above the area's pivot gets its bubble below, where there is more room
    // if the pivot is central.
    if (position == PreferredPosition::Any)
        position = area.Position().y <= worldPoint.y ? PreferredPosition::Lower : PreferredPosition::Upper;
    const bool upper = position == PreferredPosition::Upper;

    engine::ui::RectTransform& body = *bodyTransform;
    engine::ui::RectTransform& arrow = *arrowTransform;
    const float pivotY = upper ? 0.0f : 1.0f;
    // The edge facing the point becomes the pivot, so the position set further down is that of the
    // edge beside the arrow. The x limits count half a width to each side and thus expect a pivot
    // x of 0.5.
    body.SetPivot({body.Pivot().x, pivotY});

    const engine::Rect bodyRect = body.GetRect();
    const engine::Rect arrowRect = arrow.GetRect();
    // Rectangles are in local units but the corners are in world units, hence the scales.
    const float halfWidth = bodyRect.width * body.LossyScale().x / 2;
    const float bodyHeight = bodyRect.height * body.LossyScale().y;
    const float arrowHeight = arrowRect.height * arrow.LossyScale().y;

    const std::array<engine::Vector3, 4> corners = area.GetWorldCorners();
    const float left = corners[0].x;
    const float bottom = corners[0].y;
    const float right = corners[2].x;
    const float top = corners[2].y;

    const float x = Limit(worldPoint.x, left + halfWidth, right - halfWidth);
    const float y =
        upper ? Limit(worldPoint.y + arrowHeight, bottom + arrowHeight, top - bodyHeight)
              : Limit(worldPoint.y - arrowHeight, bottom + bodyHeight + arrowHeight, top - arrowHeight);
    body.SetPosition({x, y, body.Position().z});

    arrow.SetAnchorMin({arrow.AnchorMin().x, pivotY});
    arrow.SetAnchorMax({arrow.AnchorMax().x, pivotY});
    arrow.SetAnchoredPosition({arrow.AnchoredPosition().x, 0});
    const engine::Vector3 euler = arrow.LocalEulerAngles();
    arrow.SetLocalEulerAngles({euler.x, euler.y, upper ? 180.0f : 0.0f});
    const float reach = (bodyRect.width - arrowRect.width) / 2;
    // Follows the point when the bubble was pushed sideways: at scale 1, a body 300 wide held at x
    // 150 for a point at x 50 gives -100. With an arrow 40 wide the reach is 130, so -100 stands.
    const float arrowX = Limit(body.InverseTransformPoint({worldPoint.x, worldPoint.y, 0}).x, -reach, reach);
    const engine::Vector3 local = arrow.LocalPosition();
    arrow.SetLocalPosition({arrowX, local.y, local.z});
}

}  // namespace Orvanta::UI::Tooltips
