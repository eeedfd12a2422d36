#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/event/Event.h"
#include "engine/input/Touch.h"
#include "engine/object/Component.h"
#include "engine/ui/EventData.h"

namespace engine::ui {

// Turns touches into UI events, once per frame in the EarlyUpdate phase, right after the input step. Only the
// current event system (the first enabled one) works; disabling it switches off all UI input and lets go of
// the fingers it follows (pointer up, end drag and pointer exit, no click).
//
// For each finger it raycasts at the finger's position through every enabled GraphicRaycaster, the topmost
// hit first (the highest sorting order, then the last drawn), and sends, to the first object from the hit
// upwards that handles them:
// - at the press: pointer enter along the hovered objects, pointer down (the object that takes it, or else
// the
//   one that handles clicks, becomes the pressed object; the selection moves to it or is cleared), and
//   initialize-potential-drag to the object that takes drags;
// - while the finger moves: pointer exit and enter as it leaves and enters objects; begin drag once it has
// moved
//   the drag threshold (in pixels) from where it was pressed, then drag on every move; a drag taken by
//   another object than the pressed one sends that one pointer up and cancels its click;
// - at the release (or cancel): pointer up to the pressed object, pointer click when the release is over the
//   object that would get the click and no drag took it, end drag, and pointer exit from the hovered objects.
// After the fingers, the selected object gets its update-selected event.
class EventSystem : public Component {
  public:
    static constexpr int kDefaultDragThreshold = 10;

    // The current event system, or null.
    static EventSystem* Current();

    int PixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels; }

    GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    // Sends deselect to the selected object and select to the new one (null: nothing selected).
    void SetSelectedGameObject(GameObject* selected);
    bool AlreadySelecting() const { return _selecting; }

    // Every hit at a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // True when some finger is over an object that a raycaster hits.
    bool IsPointerOverGameObject() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Process();
    void ProcessTouch(const Touch& touch);
    // A turn of the mouse wheel goes to the first scroll handler from the object under the pointer upwards.
    void ProcessScroll(Vector2 position, Vector2 wheel);
    void ProcessPress(PointerEventData& pointer);
    void ProcessRelease(PointerEventData& pointer);
    void ProcessDrag(PointerEventData& pointer);
    void HandlePointerExitAndEnter(PointerEventData& pointer, GameObject* newEnterTarget);
    void DeselectIfSelectionChanged(GameObject* currentOverGo);

    int _pixelDragThreshold = kDefaultDragThreshold;
    // Held by pointer, so a handler that switches the system off (and so lets every finger go) leaves the
    // pointer being processed alive until its processing ends.
    std::map<int, std::shared_ptr<PointerEventData>> _pointers;
    Ref<GameObject> _selected;
    bool _selecting = false;
    HandlerId _frameHandler = 0;
};

}  // namespace engine::ui
