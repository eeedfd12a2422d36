#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/input/IInputSource.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// The current App's input for this frame: touches, the primary pointer, keys and typed text.
//
// Once per frame, in the EarlyUpdate phase (before the UI event system and before any component's Update),
// the input step polls the source and applies the events queued since the previous frame. A finger or key
// changes state at most once per frame: an event that would be its second change (a release in the frame of
// its press, a press in the frame of its release) waits, with every event after it, for the next frame. So a
// press and a release that arrive together are seen as a press in one frame and a release in the next.
//
// Fingers are listed in the order they touched down; a lifted or cancelled finger is reported with its final
// phase for one frame and then disappears. With multi-touch off only the first finger down is reported.
class Input {
  public:
    // Replaces the source polled each frame (none: only posted events arrive).
    static void SetSource(std::shared_ptr<IInputSource> source);
    // Queues an event for the next input step, as a platform layer does from its own event loop.
    static void Post(InputEvent event);

    static int TouchCount();
    // Throws ArgumentError for an index out of range.
    static Touch GetTouch(int index);
    static std::span<const Touch> Touches();
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // The primary pointer is the first finger down. Released counts an ended or a cancelled touch.
    static bool PrimaryPointerPressedThisFrame();
    static bool PrimaryPointerReleasedThisFrame();
    static bool PrimaryPointerIsDown();
    // The primary pointer's position, or where it was last seen when no finger is down.
    static Vector2 PrimaryPointerPosition();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Text typed this frame (UTF-8, with "\b" and "\n" for backspace and return).
    static const std::string& InputString();
    // How far the mouse wheel turned this frame, in notches (y positive away from the player), and where the
    // pointer was for the last turn.
    static Vector2 MouseScrollDelta();
    static Vector2 MouseScrollPosition();

    // Makes sure the input step is hooked into the current App's frame. Systems that read input during
    // EarlyUpdate call this before they hook in themselves, so that they run after it.
    static void EnsureInstalled();
};

}  // namespace engine
