#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/IInputSource.h"
#include "engine/input/Touch.h"

namespace engine {

// The per-App state behind Input: the event queue and this frame's view of fingers and keys.
class InputState {
  public:
    InputState();

    // The frame's input step.
    void BeginFrame();

    std::shared_ptr<IInputSource> source;
    std::deque<InputEvent> pending;
    std::vector<Touch> touches;
    std::vector<int> ignoredFingers;  // fingers down while multi-touch is off and another finger was down
    bool multiTouchEnabled = true;
    bool primaryPressed = false;
    bool primaryReleased = false;
    Vector2 primaryPosition;
    std::string inputString;
    Vector2 scrollDelta;
    Vector2 scrollPosition;

    static constexpr int kKeyCount = static_cast<int>(KeyCode::End) + 1;
    std::array<bool, kKeyCount> keyHeld{};
    std::array<bool, kKeyCount> keyDown{};
    std::array<bool, kKeyCount> keyUp{};

  private:
    // Applies one event; false when it must wait for the next frame.
    bool Apply(const InputEvent& event, std::vector<int>& changedFingers, std::vector<int>& changedKeys);
    Touch* FindTouch(int fingerId);
};

}  // namespace engine
