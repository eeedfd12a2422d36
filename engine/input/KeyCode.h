#pragma once

namespace engine {

// The keys the engine reports. Typed characters arrive as text input; these are the keys that act by
// themselves.
enum class KeyCode {
    Escape,  // also the device back key
    Backspace,
    Delete,
    Return,
    LeftArrow,
    RightArrow,
    Home,
    End,
};

}  // namespace engine
