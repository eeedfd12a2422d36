#pragma once

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/input/IInputSource.h"

namespace engine {

// An input source that plays a script, one step per frame, for tests and demos. Each call appends steps to
// the script; every poll delivers the events of the next step, and an empty script delivers nothing.
//
//     auto script = std::make_shared<ScriptedInput>();
//     Input::SetSource(script);
//     script->Tap({540, 960}).Wait(2).Drag({100, 100}, {100, 400}, 5);
class ScriptedInput : public IInputSource {
  public:
    // One step: the finger touches down at a position.
    ScriptedInput& Press(Vector2 position, int fingerId = 0);
    // One step: the finger moves to a position.
    ScriptedInput& MoveTo(Vector2 position, int fingerId = 0);
    // One step: the finger lifts where it last was.
    ScriptedInput& Release(int fingerId = 0);
    // One step: the system takes the touch away.
    ScriptedInput& Cancel(int fingerId = 0);
    // Two steps: press, then release at the same place.
    ScriptedInput& Tap(Vector2 position, int fingerId = 0);
    // A tap aimed when its press is played, on that frame's layout (what ran before the input, such as a
    // worker's result, may have moved things since the tap was asked for): the press goes where aim says,
    // and the release follows there.
    using Aim = std::function<Vector2()>;
    ScriptedInput& TapWhere(Aim aim, int fingerId = 0);
    // A press at from, moveSteps steps moving in equal parts to to, then a release there.
    ScriptedInput& Drag(Vector2 from, Vector2 to, int moveSteps, int fingerId = 0);
    // Two steps: the key goes down, then up.
    ScriptedInput& PressKey(KeyCode key);
    ScriptedInput& KeyDown(KeyCode key);
    ScriptedInput& KeyUp(KeyCode key);
    // One step of typed text ("\b" is a backspace, "\n" a return).
    ScriptedInput& Type(std::string text);
    // One step: the mouse wheel turns by delta notches with the pointer at a position.
    ScriptedInput& Scroll(Vector2 position, Vector2 delta);
    // Steps in which nothing happens.
    ScriptedInput& Wait(int steps = 1);
    // One step with any events.
    ScriptedInput& Step(std::vector<InputEvent> events);

    // Steps not yet played.
    int PendingSteps() const { return static_cast<int>(_steps.size()); }
    bool Finished() const { return _steps.empty(); }

    void Poll(std::vector<InputEvent>& events) override;

  private:
    struct PendingStep {
        std::vector<InputEvent> events;
        Aim aim;  // set on the press of a tap aimed when played
        int fingerId = 0;
    };
    std::deque<PendingStep> _steps;
    std::unordered_map<int, Vector2> _fingerPositions;  // where each finger is at the end of the script
};

}  // namespace engine
