/*
 * Follows each finger from press to release and turns its touches into events on the objects under
 * it. Each frame Process drops lost fingers, handles each touch, then the wheel, then the selected
 * object. A touch is raycast first, and the hit stored in its pointer data drives the press,
 * release, hover and drag steps. Handlers run in the middle of these steps and may change the
 * selection or disable the system, so the code checks its state again after calling them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

// Walks up from object, so a null on either side gives false.
bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* object) {
    for (; object; object = object->Parent())
        if (object == ancestor)
            return true;
    return false;
}

// Finds the nearest object that is a or an ancestor of it and also holds b. For two buttons in one
// panel that is the panel; when a itself holds b it is a. Null when either is null or they share
// no ancestor.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* candidate = a; candidate; candidate = candidate->Parent())
        if (IsAncestorOrSelf(candidate, b))
            return candidate;
    return nullptr;
}

}  // namespace

// The list is in order of enabling, so when the front system is disabled the next one takes over.
EventSystem* EventSystem::Current() {
    auto& systems = UiSystem::Current().EventSystems();
    return systems.empty() ? nullptr : systems.front();
}

// Each enabled system hooks into the frame, even one that is not current; Process does the check,
// so a waiting system can take over without being enabled again.
void EventSystem::OnEnable() {
    Input::EnsureInstalled();  // the input step must come first in the frame
    UiSystem::Current().EventSystems().push_back(this);
    _frameHandler = App::Current().OnPhase(LoopPhase::EarlyUpdate).Add([this] { Process(); });
}

void EventSystem::OnDisable() {
    std::erase(UiSystem::Current().EventSystems(), this);
    App::Current().OnPhase(LoopPhase::EarlyUpdate).Remove(_frameHandler);
    // Let go of every finger, so that nothing stays pressed or hovered; nothing is clicked.
    auto pointers = std::move(_pointers);
    // A moved-from map has unspecified contents, so it is emptied explicitly. With the map empty
    // before any handler runs, ProcessTouch can tell that its finger was let go.
    _pointers.clear();
    for (auto& [finger, pointer] : pointers) {
        pointer->eligibleForClick = false;
        ProcessRelease(*pointer);
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<DrawItem> drawList = UiSystem::Current().DrawList();
    std::vector<GraphicRaycaster*> raycasters;
    // Collects each canvas's raycaster once, however many items the canvas draws; otherwise its
    // hits would be listed repeatedly.
    for (const DrawItem& item : drawList)
        if (GraphicRaycaster* raycaster = item.canvas->GetComponent<GraphicRaycaster>();
            raycaster && std::find(raycasters.begin(), raycasters.end(), raycaster) == raycasters.end())
            raycasters.push_back(raycaster);
    std::vector<RaycastResult> results;
    for (GraphicRaycaster* raycaster : raycasters)
        raycaster->Raycast(drawList, screenPoint, results);
    // Depth is the position in the drawing order, so the largest is on top. Being stable, the sort
    // keeps hits of equal depth in the order they were found.
    std::stable_sort(results.begin(), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    return results;
}

bool EventSystem::IsPointerOverGameObject() const {
    return std::any_of(_pointers.begin(), _pointers.end(),
                       [](const auto& entry) { return entry.second->pointerEnter.Get() != nullptr; });
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    if (selected == _selected.Get())
        return;
    // A select or deselect handler that tries to change the selection again is refused with a log
    // entry, so the two events of one change are not interleaved with another's.
    if (_selecting) {
        Log::Error("Attempting to select " + (selected ? selected->Name() : std::string("nothing")) +
                   " while already selecting an object.");
        return;
    }
    _selecting = true;
    BaseEventData data;
    ExecuteEvents::Execute(_selected.Get(), data, &IDeselectHandler::OnDeselect);
    // Set between the two events: during OnDeselect the old object still counts as selected,
    // during OnSelect the new one does.
    _selected = selected;
    ExecuteEvents::Execute(selected, data, &ISelectHandler::OnSelect);
    _selecting = false;
}

void EventSystem::Process() {
    if (Current() != this)
        return;
    try {
        // A copy, so the loops below do not depend on Input's own list while handlers run.
        std::vector<Touch> touches(Input::Touches().begin(), Input::Touches().end());
        // Forgets fingers that are no longer reported. The usual end is an Ended or Canceled
        // touch, which ProcessTouch erases itself.
        std::erase_if(_pointers, [&](const auto& entry) {
            return std::none_of(touches.begin(), touches.end(),
                                [&](const Touch& t) { return t.fingerId == entry.first; });
        });
        for (const Touch& touch : touches)
            ProcessTouch(touch);
        if (const Vector2 wheel = Input::MouseScrollDelta(); wheel.x != 0 || wheel.y != 0)
            ProcessScroll(Input::MouseScrollPosition(), wheel);
        if (GameObject* selected = _selected.Get()) {
            BaseEventData data;
            ExecuteEvents::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
        }
    } catch (const std::exception& e) {
        // An exception that gets this far ends the work for this frame only; the frame handler
        // stays registered and runs again next frame.
        Log::Exception(e, "UI event system");
    }
}

void EventSystem::ProcessScroll(Vector2 position, Vector2 wheel) {
    auto hits = RaycastAll(position);
    if (hits.empty())
        return;
    // Uses pointer data of its own, so scrolling does not disturb any finger's hover, press or
    // drag.
    PointerEventData data;
    data.position = position;
    data.scrollDelta = wheel;
    data.pointerCurrentRaycast = hits.front();
    ExecuteEvents::ExecuteHierarchy(hits.front().gameObject.Get(), data, &IScrollHandler::OnScroll);
}

void EventSystem::ProcessTouch(const Touch& touch) {
    bool pressed = touch.phase == TouchPhase::Began;
    bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // A new press starts with fresh data, replacing whatever was left under the same finger id.
    if (pressed)
        _pointers[touch.fingerId] = std::make_shared<PointerEventData>();
    auto found = _pointers.find(touch.fingerId);
    if (found == _pointers.end())
        return;  // a finger that was down before this event system started
    const std::shared_ptr<PointerEventData> held = found->second;
    PointerEventData& pointer = *held;
    pointer.pointerId = touch.fingerId;
    // Zero at the press, so ProcessDrag returns early and no drag can begin in that same frame.
    pointer.delta = pressed ? Vector2::Zero() : touch.deltaPosition;
    pointer.position = touch.position;
    pointer.Reset();
    auto hits = RaycastAll(touch.position);
    // With no hit the result is empty, and its null object means the pointer is over nothing.
    pointer.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();

    // Compares the data as well as the id, since the same finger id could by now belong to a
    // different press.
    auto stillTracked = [&] {
        auto still = _pointers.find(touch.fingerId);
        return still != _pointers.end() && still->second == held;
    };
    if (pressed) {
        ProcessPress(pointer);
        if (!stillTracked())
            return;  // a handler switched the system off, which let the finger go
    }
    if (released) {
        ProcessRelease(pointer);
        if (stillTracked())
            _pointers.erase(touch.fingerId);
        return;
    }
    HandlePointerExitAndEnter(pointer, pointer.pointerCurrentRaycast.gameObject.Get());
    ProcessDrag(pointer);
}

void EventSystem::ProcessPress(PointerEventData& pointer) {
    GameObject* currentOverGo = pointer.pointerCurrentRaycast.gameObject.Get();
    pointer.eligibleForClick = true;
    pointer.dragging = false;
    pointer.useDragThreshold = true;
    pointer.pressPosition = pointer.position;
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
    // Done before pointer down, so that a handler which selects its own object there does not have
    // the selection cleared again.
    DeselectIfSelectionChanged(currentOverGo);
    HandlePointerExitAndEnter(pointer, currentOverGo);

    GameObject* newPressed =
        ExecuteEvents::ExecuteHierarchy(currentOverGo, pointer, &IPointerDownHandler::OnPointerDown);
    GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    // Lets an object that handles clicks but not pointer down still become the pressed one.
    if (!newPressed)
        newPressed = newClick;
    pointer.pointerPress = newPressed;
    pointer.rawPointerPress = currentOverGo;
    pointer.pointerClick = newClick;
    // Looked up separately from the press, so a button inside a draggable list can take the press
    // while the list takes the drag.
    pointer.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
    ExecuteEvents::Execute(pointer.pointerDrag.Get(), pointer,
                           &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

// Sends up, click, end drag and exit in that order. The press fields are cleared before end drag,
// but the drag object only after it, so its handler can still read pointerDrag.
void EventSystem::ProcessRelease(PointerEventData& pointer) {
    GameObject* currentOverGo = pointer.pointerCurrentRaycast.gameObject.Get();
    ExecuteEvents::Execute(pointer.pointerPress.Get(), pointer, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    // Compares the objects that handle the click, not the ones hit: pressing a button's label and
    // releasing on its icon still clicks the button.
    if (pointer.eligibleForClick && pointer.pointerClick.Get() && pointer.pointerClick.Get() == clickHandler)
        ExecuteEvents::Execute(clickHandler, pointer, &IPointerClickHandler::OnPointerClick);
    pointer.eligibleForClick = false;
    pointer.pointerPress = nullptr;
    pointer.rawPointerPress = nullptr;
    pointer.pointerClick = nullptr;
    if (pointer.dragging)
        ExecuteEvents::Execute(pointer.pointerDrag.Get(), pointer, &IEndDragHandler::OnEndDrag);
    pointer.dragging = false;
    pointer.pointerDrag = nullptr;
    HandlePointerExitAndEnter(pointer, nullptr);
}

void EventSystem::ProcessDrag(PointerEventData& pointer) {
    GameObject* drag = pointer.pointerDrag.Get();
    if (!drag || !pointer.IsPointerMoving())
        return;
    if (!pointer.dragging) {
        // Measured from the press position, not from the last frame, so slow movement adds up to a
        // drag.
        Vector2 moved = pointer.pressPosition - pointer.position;
        float threshold = static_cast<float>(_pixelDragThreshold);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 <
        // 100 and waits, while (6, 8) gives exactly 100 and starts the drag.
        if (pointer.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold)
            return;
        ExecuteEvents::Execute(drag, pointer, &IBeginDragHandler::OnBeginDrag);
        pointer.dragging = true;
    }
    // An object that took both the press and the drag skips this, so it gets no early pointer up
    // and can still be clicked on release.
    if (pointer.pointerPress.Get() != drag) {
        ExecuteEvents::Execute(pointer.pointerPress.Get(), pointer, &IPointerUpHandler::OnPointerUp);
        pointer.eligibleForClick = false;
        pointer.pointerPress = nullptr;
        pointer.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute(drag, pointer, &IDragHandler::OnDrag);
}

// Sends exits and enters only for the part of the hierarchy that changed. Moving from button A to
// button B in one panel exits A and enters B, while the panel stays hovered. Moving from the panel
// onto A exits nothing and enters only A.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& pointer, GameObject* newEnterTarget) {
    GameObject* oldEnter = pointer.pointerEnter.Get();
    if (!newEnterTarget || !oldEnter) {
        // Iterates over a copy, because a handler may cause the pointer's own list to change
        // during the loop.
        auto hovered = pointer.hovered;
        for (const auto& object : hovered)
            ExecuteEvents::Execute(object.Get(), pointer, &IPointerExitHandler::OnPointerExit);
        pointer.hovered.clear();
        if (!newEnterTarget) {
            pointer.pointerEnter = nullptr;
            return;
        }
    }
    if (oldEnter == newEnterTarget && oldEnter)
        return;
    // Null when there was no old object, so the enter loop below then runs all the way up to the
    // topmost parent.
    GameObject* commonRoot = FindCommonRoot(oldEnter, newEnterTarget);
    for (GameObject* object = oldEnter; object && object != commonRoot; object = object->Parent()) {
        ExecuteEvents::Execute(object, pointer, &IPointerExitHandler::OnPointerExit);
        std::erase_if(pointer.hovered, [object](const Ref<GameObject>& h) { return h.Get() == object; });
    }
    pointer.pointerEnter = newEnterTarget;
    for (GameObject* object = newEnterTarget; object && object != commonRoot; object = object->Parent()) {
        ExecuteEvents::Execute(object, pointer, &IPointerEnterHandler::OnPointerEnter);
        pointer.hovered.push_back(object);
    }
}

// Only ever clears the selection; choosing the new object is left to the handlers. Pressing inside
// the selected object keeps it, because the lookup then finds that same object.
void EventSystem::DeselectIfSelectionChanged(GameObject* currentOverGo) {
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != _selected.Get())
        SetSelectedGameObject(nullptr);
}

}  // namespace engine::ui
