#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace engine::ui {

class Graphic;
class GraphicRaycaster;

// What a ray from a screen point hit: the graphic, its object and where it lies in the drawing order.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<GraphicRaycaster> module;
    int depth = -1;  // position in the drawing order; higher is drawn later, on top
    int sortingOrder = 0;
    Vector2 screenPosition;

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

// The data every UI event carries.
class BaseEventData {
  public:
    virtual ~BaseEventData() = default;
    bool Used() const { return _used; }
    void Use() { _used = true; }
    void Reset() { _used = false; }

  private:
    bool _used = false;
};

// One pointer (a finger) as the event system follows it from press to release. Positions are screen pixels.
class PointerEventData : public BaseEventData {
  public:
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;        // movement since the previous frame
    Vector2 scrollDelta;  // the mouse wheel's turn this frame, in notches (y positive away from the player)
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;     // the object the pointer is over
    Ref<GameObject> pointerPress;     // the object that took the press
    Ref<GameObject> rawPointerPress;  // the object hit at the press, whether it took it or not
    Ref<GameObject> pointerClick;     // the object that will get the click
    Ref<GameObject> pointerDrag;      // the object that takes drags
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine::ui
