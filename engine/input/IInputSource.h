#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// Where raw input comes from: the window's event queue when a person plays, a script in tests and demos.
// Polled once per frame, at the start of the frame's input step.
class IInputSource {
  public:
    virtual ~IInputSource() = default;
    // Appends the events that happened since the previous poll, oldest first.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
};

}  // namespace engine
