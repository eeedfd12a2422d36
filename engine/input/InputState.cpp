/*
 * Turns queued input events into the state that one frame sees. The constructor hooks BeginFrame
 * into EarlyUpdate; each run clears what lasted one frame, gathers events, then feeds them to
 * Apply until the queue is empty or an event has to wait. Apply records which fingers and keys
 * have changed in this frame, and a second change stops the queue there. The primary pointer is
 * worked out last, from the resulting touches.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/loop/App.h"

namespace engine {
namespace {

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool IsFinished(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

InputState::InputState() {
    // The handler keeps this, so the object must not move or die while it is subscribed.
    App::Current().OnPhase(LoopPhase::EarlyUpdate).Add([this] { BeginFrame(); });
}

void InputState::BeginFrame() {
    // Must come before the phases are reset, or a finished touch would turn Stationary and never
    // leave the list.
    std::erase_if(touches, [](const Touch& touch) { return IsFinished(touch.phase); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    keyDown.fill(false);
    keyUp.fill(false);
    inputString.clear();
    scrollDelta = {};

    if (source) {
        std::vector<InputEvent> polled;
        source->Poll(polled);
        // Polled events go behind those already waiting, so deferred and posted events keep their
        // place.
        pending.insert(pending.end(), polled.begin(), polled.end());
    }
    std::vector<int> changedFingers;
    std::vector<int> changedKeys;
    // Popped only once applied, so a refused event stays at the front. The change lists start
    // empty each frame, so the first event is always accepted and the queue cannot stall.
    while (!pending.empty() && Apply(pending.front(), changedFingers, changedKeys))
        pending.pop_front();

    primaryPressed = false;
    primaryReleased = false;
    if (!touches.empty()) {
        // When the first finger leaves, the next one moves to the front as Stationary or later, so
        // taking over does not count as a press.
        const Touch& primary = touches.front();
        primaryPosition = primary.position;
        primaryPressed = primary.phase == TouchPhase::Began;
        primaryReleased = IsFinished(primary.phase);
    }
}

Touch* InputState::FindTouch(int fingerId) {
    auto found = std::find_if(touches.begin(), touches.end(),
                              [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    return found == touches.end() ? nullptr : &*found;
}

bool InputState::Apply(const InputEvent& event, std::vector<int>& changedFingers,
                       std::vector<int>& changedKeys) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::FingerDown: {
            if (Touch* touch = FindTouch(event.fingerId)) {
                if (Contains(changedFingers, event.fingerId))
                    return false;
                // Already down: the source repeated itself; take it as a move.
                touch->deltaPosition += event.position - touch->position;
                touch->position = event.position;
                // Began and finished touches are in changedFingers and were turned away above, so
                // this cannot hide a press or a release.
                touch->phase = TouchPhase::Moved;
                return true;
            }
            // A finger on its final frame still counts as listed, so a new one arriving then is
            // ignored too.
            if (!multiTouchEnabled && !touches.empty()) {
                ignoredFingers.push_back(event.fingerId);
                return true;
            }
            touches.push_back({event.fingerId, event.position, {}, TouchPhase::Began});
            changedFingers.push_back(event.fingerId);
            return true;
        }
        case Kind::FingerMove: {
            Touch* touch = FindTouch(event.fingerId);
            if (!touch || IsFinished(touch->phase))
                return true;
            // Moves add up within a frame: x going 10, 12, 15 gives a delta of 2 + 3 = 5.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            // Began is kept, so a press that also moves in its first frame is still seen as a
            // press.
            if (touch->phase == TouchPhase::Stationary)
                touch->phase = TouchPhase::Moved;
            return true;
        }
        case Kind::FingerUp:
        case Kind::FingerCancel: {
            if (std::erase(ignoredFingers, event.fingerId) > 0)
                return true;
            Touch* touch = FindTouch(event.fingerId);
            if (!touch)
                return true;
            if (Contains(changedFingers, event.fingerId))
                return false;
            if (event.kind == Kind::FingerUp) {
                touch->deltaPosition += event.position - touch->position;
                touch->position = event.position;
                touch->phase = TouchPhase::Ended;
            } else {
                // A cancel event carries no real position, so the touch keeps its last one.
                touch->phase = TouchPhase::Canceled;
            }
            changedFingers.push_back(event.fingerId);
            return true;
        }
        case Kind::KeyDown:
        case Kind::KeyUp: {
            int key = static_cast<int>(event.key);
            bool down = event.kind == Kind::KeyDown;
            // Checked before changedKeys so that a repeat is dropped and does not hold up the
            // queue.
            if (keyHeld[key] == down)
                return true;  // a repeat, or a release of a key that is not held
            if (Contains(changedKeys, key))
                return false;
            keyHeld[key] = down;
            (down ? keyDown : keyUp)[key] = true;
            changedKeys.push_back(key);
            return true;
        }
        case Kind::Text:
            inputString += event.text;
            return true;
        case Kind::Scroll:
            scrollDelta += event.scrollDelta;
            scrollPosition = event.position;
            return true;
    }
    return true;
}

}  // namespace engine
