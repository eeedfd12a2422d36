#pragma once

#include "engine/event/Event.h"
#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// A scroll view: the content rectangle moves inside the viewport (the scroll view's own rectangle unless one
// is set) when it is dragged, and afterwards goes on with its velocity, slowing down, and springs back inside
// the viewport when elastic. The content is expected to be a child of the viewport.
//
// The normalized position is 0 at the content's left or bottom end and 1 at its right or top end. Setting it
// moves the content there and stops the movement along that axis. OnValueChanged is raised, with the
// normalized position, at the end of a frame in which the content moved or changed size. Its movement runs in
// its LateUpdate, in unscaled time. The drag handlers can be replaced by subclasses. The mouse wheel moves
// the content by ScrollSensitivity units a notch, never out of the viewport.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType {
        Unrestricted,  // the content may leave the viewport
        Elastic,       // it may be pulled out, and springs back
        Clamped,       // it stays inside
    };

    const Ref<RectTransform>& Content() const { return _content; }
    void SetContent(RectTransform* content) { _content = content; }
    const Ref<RectTransform>& Viewport() const { return _viewport; }
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    // How fast an elastic content springs back: the smoothing time in seconds.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float value) { _elasticity = value; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    // The fraction of the velocity kept after one second.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float value) { _decelerationRate = value; }
    // Content units a notch of the mouse wheel moves the content by.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float value) { _scrollSensitivity = value; }

    // Content units per second.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(position, 0); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(position, 1); }

    Event<Vector2>& OnValueChanged() { return _onValueChanged; }
    bool IsDragging() const { return _dragging; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

  protected:
    void LateUpdate() override;
    void OnDisable() override;

  private:
    struct Bounds {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
    };
    RectTransform& ViewRect() const;
    // The content's and the viewport's bounds in the viewport's local space.
    Bounds ContentBounds() const;
    Bounds ViewBounds() const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    // How far the content must move to sit back inside the viewport after moving by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 120;

    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStartLocalCursor;
    Vector2 _contentStartPosition;
    Vector2 _previousPosition;
    Bounds _previousContentBounds;
    Bounds _previousViewBounds;
    bool _hasPrevious = false;
    Event<Vector2> _onValueChanged;
};

}  // namespace engine::ui
