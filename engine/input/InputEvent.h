#pragma once

#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace engine {

// One raw event from an input source: a finger or key going down, moving or up, typed text, or a turn of the
// mouse wheel. Text is UTF-8; it carries "\b" for a backspace and "\n" for a return, in the order they were
// typed. A wheel turn is given where the pointer is and by how far, in notches (y positive away from the
// player, x to the right).
struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, FingerCancel, KeyDown, KeyUp, Text, Scroll };

    Kind kind = Kind::FingerDown;
    int fingerId = 0;
    Vector2 position;
    KeyCode key = KeyCode::Escape;
    std::string text;
    Vector2 scrollDelta;

    static InputEvent FingerDown(int fingerId, Vector2 position) {
        return Finger(Kind::FingerDown, fingerId, position);
    }
    static InputEvent FingerMove(int fingerId, Vector2 position) {
        return Finger(Kind::FingerMove, fingerId, position);
    }
    static InputEvent FingerUp(int fingerId, Vector2 position) {
        return Finger(Kind::FingerUp, fingerId, position);
    }
    static InputEvent FingerCancel(int fingerId) { return Finger(Kind::FingerCancel, fingerId, {}); }
    static InputEvent KeyDown(KeyCode key) { return Key(Kind::KeyDown, key); }
    static InputEvent KeyUp(KeyCode key) { return Key(Kind::KeyUp, key); }
    static InputEvent Scroll(Vector2 position, Vector2 delta) {
        InputEvent event;
        event.kind = Kind::Scroll;
        event.position = position;
        event.scrollDelta = delta;
        return event;
    }
    static InputEvent Text(std::string text) {
        InputEvent event;
        event.kind = Kind::Text;
        event.text = std::move(text);
        return event;
    }

  private:
    static InputEvent Finger(Kind kind, int fingerId, Vector2 position) {
        InputEvent event;
        event.kind = kind;
        event.fingerId = fingerId;
        event.position = position;
        return event;
    }
    static InputEvent Key(Kind kind, KeyCode key) {
        InputEvent event;
        event.kind = kind;
        event.key = key;
        return event;
    }
};

}  // namespace engine
