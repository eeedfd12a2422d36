/*
 * Answers input queries by reading the InputState that belongs to the current App. Posted events
 * and the source are only stored here; the frame's input step in InputState turns them into
 * touches, keys and text. Results therefore stay the same between two input steps, however many
 * events are posted meanwhile.
 */
#include "engine/input/Input.h"

#include "engine/errors/Errors.h"
#include "engine/input/InputState.h"
#include "engine/loop/App.h"

namespace engine {
namespace {

// Looked up on every call and not cached, so a change of current App is followed at once.
InputState& State() {
    return App::Current().Local<InputState>();
}

int KeyIndex(KeyCode key) {
    return static_cast<int>(key);
}

}  // namespace

void Input::SetSource(std::shared_ptr<IInputSource> source) {
    State().source = std::move(source);
}

void Input::Post(InputEvent event) {
    State().pending.push_back(std::move(event));
}

int Input::TouchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    // The size is cast so the comparison stays signed: with two touches, -1 and 2 both throw.
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw ArgumentError("Touch index out of range: " + std::to_string(index));
    return touches[index];
}

std::span<const Touch> Input::Touches() {
    // A view into the live list, not a copy: the next input step changes or invalidates it.
    return State().touches;
}

bool Input::MultiTouchEnabled() {
    return State().multiTouchEnabled;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    State().multiTouchEnabled = enabled;
}

bool Input::PrimaryPointerPressedThisFrame() {
    return State().primaryPressed;
}
bool Input::PrimaryPointerReleasedThisFrame() {
    return State().primaryReleased;
}
bool Input::PrimaryPointerIsDown() {
    const auto& touches = State().touches;
    // A lifted finger stays listed for one more frame, so a non-empty list alone does not mean
    // down.
    return !touches.empty() &&
           (touches.front().phase != TouchPhase::Ended && touches.front().phase != TouchPhase::Canceled);
}
Vector2 Input::PrimaryPointerPosition() {
    return State().primaryPosition;
}

bool Input::GetKey(KeyCode key) {
    return State().keyHeld[KeyIndex(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return State().keyDown[KeyIndex(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return State().keyUp[KeyIndex(key)];
}

const std::string& Input::InputString() {
    return State().inputString;
}

Vector2 Input::MouseScrollDelta() {
    return State().scrollDelta;
}

Vector2 Input::MouseScrollPosition() {
    return State().scrollPosition;
}

void Input::EnsureInstalled() {
    State();
}

}  // namespace engine
