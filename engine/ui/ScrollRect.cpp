/*
 * Scrolls a content rectangle inside a viewport by drag, wheel, normalized position and inertia.
 * The handlers move the content's anchored position at once, using CalculateOffset to learn how
 * far a move would leave a gap at the viewport's edge. LateUpdate then springs or coasts the
 * content while it is not dragged, measures its velocity while it is, and tells listeners about
 * changes. Bounds are compared in the viewport's local space, and a drag works only after
 * OnBeginDrag has recorded its starting point.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/loop/Time.h"
#include "engine/ui/Axis.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {
namespace {

// How far an elastic content follows a pull beyond the viewport: less and less as the pull grows.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0)
        return 0;
    // The result stays below viewSize however long the pull. With a view of 100, a pull of 10
    // gives about 5.2 and a pull of 100 about 35.5.
    float pulled = (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -pulled : pulled;
}

// A critically damped spring from current towards target over about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) by a polynomial, which stays between 0 and 1 for long frames too.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step reached or passed the target from either side. The result then stops on
    // the target with no velocity left, so the spring does not swing back.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = (result - target) / deltaTime;
    }
    return result;
}

}  // namespace

// Without a viewport the component's own rectangle takes its place.
RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* viewport = _viewport.Get())
        return *viewport;
    return RequireRectTransform(*this);
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    Rect rect = ViewRect().GetRect();
    return {rect.Min(), rect.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* content = _content.Get();
    if (!content)
        return {};
    Matrix4x4 toView = ViewRect().WorldToLocalMatrix();
    // Starts inside out, so the first corner replaces both limits.
    Vector2 min(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    Vector2 max = -min;
    // Going through all the world corners gives an upright box in the viewport's space even when
    // the content is scaled or turned.
    for (const Vector3& corner : content->GetWorldCorners()) {
        Vector2 p = toView.MultiplyPoint(corner).XY();
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // A content smaller than the viewport counts as viewport-sized, grown away from its pivot.
    Vector2 viewSize = ViewBounds().Size();
    Vector2 centre = (min + max) / 2;
    Vector2 size = max - min;
    for (int axis = 0; axis < 2; ++axis) {
        float excess = Get(viewSize, axis) - Get(size, axis);
        if (excess > 0) {
            // Keeps the pivot's edge in place. With a view of 100 and a content spanning 60 to 100
            // with pivot 1, the excess is 60, the centre moves from 80 to 50, and the bounds
            // become 0 to 100.
            Set(centre, axis, Get(centre, axis) - excess * (Get(content->Pivot(), axis) - 0.5f));
            Set(size, axis, Get(viewSize, axis));
        }
    }
    return {centre - size / 2, centre + size / 2};
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Bounds content = ContentBounds();
    Bounds view = ViewBounds();
    float hidden = Get(content.Size(), axis) - Get(view.Size(), axis);
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0)
        return Get(view.min, axis) > Get(content.min, axis) ? 1.0f : 0.0f;
    // With the view starting at 0, the content at -50 and 200 units hidden, the position is 50 /
    // 200 = 0.25.
    return (Get(view.min, axis) - Get(content.min, axis)) / hidden;
}

Vector2 ScrollRect::NormalizedPosition() const {
    return {NormalizedOnAxis(0), NormalizedOnAxis(1)};
}
float ScrollRect::HorizontalNormalizedPosition() const {
    return NormalizedOnAxis(0);
}
float ScrollRect::VerticalNormalizedPosition() const {
    return NormalizedOnAxis(1);
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = _content.Get();
    if (!content)
        return;
    Bounds bounds = ContentBounds();
    Bounds view = ViewBounds();
    float hidden = Get(bounds.Size(), axis) - Get(view.Size(), axis);
    // The reverse of NormalizedOnAxis: 0.25 of 200 hidden units puts the content's lower edge 50
    // below the view's.
    float wantedMin = Get(view.min, axis) - value * hidden;
    Vector2 anchored = content->AnchoredPosition();
    float moved = Get(anchored, axis) + wantedMin - Get(bounds.min, axis);
    // A difference this small is taken as already there, which also leaves the velocity alone. A
    // real move clears it, so old inertia does not carry the content away from the position just
    // set.
    if (std::fabs(Get(anchored, axis) - moved) > 0.01f) {
        content->SetAnchoredPosition(With(anchored, axis, moved));
        Set(_velocity, axis, 0);
    }
}

// Returns the correction to add after a move by delta so that the content covers the view again.
// For a view from 0 to 100, a content starting at -50 and a delta of 60, the edge would land at
// 10, so the correction is -10. An axis that does not scroll gets none.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted)
        return offset;
    Bounds content = ContentBounds();
    Bounds view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? _horizontal : _vertical))
            continue;
        float minOffset = Get(view.min, axis) - (Get(content.min, axis) + Get(delta, axis));
        float maxOffset = Get(view.max, axis) - (Get(content.max, axis) + Get(delta, axis));
        // At most one side can show a gap, because ContentBounds is at least as large as the view.
        // The small tolerance ignores float noise that would otherwise keep the spring busy.
        if (minOffset < -0.001f)
            Set(offset, axis, minOffset);
        else if (maxOffset > 0.001f)
            Set(offset, axis, maxOffset);
    }
    return offset;
}

// An axis that is switched off keeps its current coordinate, whatever the caller asks for.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (!content)
        return;
    Vector2 current = content->AnchoredPosition();
    if (!_horizontal)
        position.x = current.x;
    if (!_vertical)
        position.y = current.y;
    content->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A press stops a coasting content even if no drag follows.
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !_content)
        return;
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.position);
    // Leaves _dragging unset, so the OnDrag calls that follow are ignored.
    if (!local)
        return;
    _pointerStartLocalCursor = *local;
    _contentStartPosition = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || !IsActiveAndEnabled() || !_content)
        return;
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.position);
    if (!local)
        return;
    // Worked out from the start of the drag instead of the last event, so edge corrections do not
    // add up and the content stays tied to the pointer.
    Vector2 position = _contentStartPosition + (*local - _pointerStartLocalCursor);
    // CalculateOffset measures from where the content is now, so it needs the step from there, not
    // the whole drag.
    Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
    position += offset;
    // The content has just been put back at the edge; an elastic one is let out again by the
    // damped part of the pull. An offset of -10 in a view of 100 ends about 5.2 past the edge.
    if (_movementType == MovementType::Elastic) {
        Vector2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis)
            if (Get(offset, axis) != 0)
                Set(position, axis,
                    Get(position, axis) - RubberDelta(Get(offset, axis), Get(viewSize, axis)));
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !_content)
        return;
    // A turn away from the player shows what is above (or to the left): the content moves down (or right).
    Vector2 delta{-eventData.scrollDelta.x, -eventData.scrollDelta.y};
    // With one scrolling axis the wheel drives it from either direction, and the larger movement
    // wins: x = 3 and y = -1 scroll vertically by 3.
    if (_vertical && !_horizontal) {
        delta.y = std::abs(delta.x) > std::abs(delta.y) ? delta.x : delta.y;
        delta.x = 0;
    } else if (_horizontal && !_vertical) {
        delta.x = std::abs(delta.y) > std::abs(delta.x) ? delta.y : delta.x;
        delta.y = 0;
    }
    Vector2 position = _content->AnchoredPosition() + delta * _scrollSensitivity;
    // The correction applies in full, so the wheel does not stretch an elastic content past its
    // edge.
    position += CalculateOffset(position - _content->AnchoredPosition());
    _velocity = {};
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    // A drag cut short by disabling does not resume; it takes a new OnBeginDrag.
    _dragging = false;
    _velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    float deltaTime = Time::UnscaledDeltaTime();
    // The velocity measurement and the spring both divide by the frame time.
    if (!content || deltaTime <= 0)
        return;
    Vector2 offset = CalculateOffset({});
    Vector2 anchored = content->AnchoredPosition();
    if (!_dragging && (offset != Vector2::Zero() || _velocity != Vector2::Zero())) {
        Vector2 position = anchored;
        for (int axis = 0; axis < 2; ++axis) {
            float speed = Get(_velocity, axis);
            // The spring takes over only on an axis that is out of bounds, while the other can go
            // on coasting.
            if (_movementType == MovementType::Elastic && Get(offset, axis) != 0) {
                float start = Get(anchored, axis);
                Set(position, axis,
                    SmoothDamp(start, start + Get(offset, axis), speed, _elasticity, deltaTime));
                if (std::fabs(speed) < 1)
                    speed = 0;
            } else if (_inertia) {
                // The rate is the share of speed kept per second, so slowing does not depend on
                // the frame rate: 0.25 over half a second leaves half. Below 1 unit per second the
                // motion is cut off, since decay alone would not reach zero.
                speed *= std::pow(_decelerationRate, deltaTime);
                if (std::fabs(speed) < 1)
                    speed = 0;
                Set(position, axis, Get(position, axis) + speed * deltaTime);
            } else {
                speed = 0;
            }
            Set(_velocity, axis, speed);
        }
        if (_movementType == MovementType::Clamped)
            position += CalculateOffset(position - anchored);
        SetContentAnchoredPosition(position);
    }
    // Read again because the move above may have held back a switched-off axis.
    Vector2 now = content->AnchoredPosition();
    // Blends the measured speed in gradually, by a fifth in a frame of 0.02 seconds, so one jerky
    // frame does not decide the throw. This has to run before _previousPosition is overwritten,
    // and the result is what coasts after OnEndDrag.
    if (_dragging && _inertia)
        _velocity = Vector2::Lerp(_velocity, (now - _previousPosition) / deltaTime, deltaTime * 10);

    Bounds contentBounds = ContentBounds();
    Bounds viewBounds = ViewBounds();
    // A resized content or viewport counts as well, since it shifts the normalized position
    // without any scrolling.
    bool changed = now != _previousPosition || contentBounds.min != _previousContentBounds.min ||
                   contentBounds.max != _previousContentBounds.max ||
                   viewBounds.min != _previousViewBounds.min || viewBounds.max != _previousViewBounds.max;
    bool first = !_hasPrevious;
    // Stored before the listeners run, so a move made by a listener is noticed and reported in the
    // next update.
    _previousPosition = now;
    _previousContentBounds = contentBounds;
    _previousViewBounds = viewBounds;
    _hasPrevious = true;
    // The first update only records a starting state and reports nothing.
    if (changed && !first)
        _onValueChanged.Invoke(NormalizedPosition());
}

}  // namespace engine::ui
