#pragma once

#include <SDL_events.h>

#include <unordered_map>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/math/Vector.h"

namespace engine {

// Turns SDL's input events into the engine's: the mouse's left button is finger 0 (the game is a touch
// game), touches are fingers from 1 on, Escape and the Android back key are KeyCode::Escape, and typed text
// arrives as text, with Backspace as "\b" and Return as "\n"; a turn of the mouse wheel is a scroll at the
// pointer, in notches, with a flipped wheel turned back. Positions become pixels from the lower left of a
// drawable of the given size; the window's points are scaled by its pixel density.
class SdlEventTranslator {
  public:
    // Appends the events that the SDL event stands for (none for an event that is no input).
    void Translate(const SDL_Event& event, Vector2 drawableSize, float pixelsPerPoint,
                   std::vector<InputEvent>& out);

  private:
    int FingerOf(SDL_FingerID finger, bool create);

    bool _mouseDown = false;
    std::unordered_map<SDL_FingerID, int> _fingers;
};

}  // namespace engine
