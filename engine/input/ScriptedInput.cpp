/*
 * Builds a queue of steps through chained calls and hands out one step per Poll. Most calls end in
 * Step, which appends finished events; TapWhere also queues a step whose position is computed only
 * when it is polled. Finger positions are tracked while the script is written, not while it plays,
 * so that a release knows where its finger will be.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/errors/Errors.h"

namespace engine {

ScriptedInput& ScriptedInput::Press(Vector2 position, int fingerId) {
    _fingerPositions[fingerId] = position;
    return Step({InputEvent::FingerDown(fingerId, position)});
}

ScriptedInput& ScriptedInput::MoveTo(Vector2 position, int fingerId) {
    _fingerPositions[fingerId] = position;
    return Step({InputEvent::FingerMove(fingerId, position)});
}

ScriptedInput& ScriptedInput::Release(int fingerId) {
    return Step({InputEvent::FingerUp(fingerId, _fingerPositions[fingerId])});
}

ScriptedInput& ScriptedInput::Cancel(int fingerId) {
    return Step({InputEvent::FingerCancel(fingerId)});
}

ScriptedInput& ScriptedInput::Tap(Vector2 position, int fingerId) {
    return Press(position, fingerId).Release(fingerId);
}

ScriptedInput& ScriptedInput::TapWhere(Aim aim, int fingerId) {
    // Queued without events; Poll creates the press from the aim. The release must be the very
    // next step, because Poll fills in its position there.
    _steps.push_back({{}, std::move(aim), fingerId});
    return Step({InputEvent::FingerUp(fingerId, {})});
}

ScriptedInput& ScriptedInput::Drag(Vector2 from, Vector2 to, int moveSteps, int fingerId) {
    // Checked before anything is queued, so a refused drag leaves the script unchanged.
    if (moveSteps < 1)
        throw ArgumentError("A scripted drag needs at least one move step.");
    Press(from, fingerId);
    // Starts at 1 because the press already covers from. The last fraction is exactly 1, and that
    // move sets the position Release uses.
    for (int i = 1; i <= moveSteps; ++i)
        MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moveSteps)), fingerId);
    return Release(fingerId);
}

ScriptedInput& ScriptedInput::PressKey(KeyCode key) {
    return KeyDown(key).KeyUp(key);
}

ScriptedInput& ScriptedInput::KeyDown(KeyCode key) {
    return Step({InputEvent::KeyDown(key)});
}

ScriptedInput& ScriptedInput::KeyUp(KeyCode key) {
    return Step({InputEvent::KeyUp(key)});
}

ScriptedInput& ScriptedInput::Type(std::string text) {
    return Step({InputEvent::Text(std::move(text))});
}

ScriptedInput& ScriptedInput::Scroll(Vector2 position, Vector2 delta) {
    return Step({InputEvent::Scroll(position, delta)});
}

ScriptedInput& ScriptedInput::Wait(int steps) {
    // An empty step still uses up a poll; zero or a negative count adds none.
    for (int i = 0; i < steps; ++i)
        _steps.emplace_back();
    return *this;
}

ScriptedInput& ScriptedInput::Step(std::vector<InputEvent> events) {
    _steps.push_back({std::move(events), nullptr, 0});
    return *this;
}

void ScriptedInput::Poll(std::vector<InputEvent>& events) {
    if (_steps.empty())
        return;
    PendingStep step = std::move(_steps.front());
    // Removed before the aim runs, so the front of the queue is now the matching release.
    _steps.pop_front();
    if (step.aim) {
        const Vector2 point = step.aim();
        step.events = {InputEvent::FingerDown(step.fingerId, point)};
        _steps.front().events.front().position = point;  // its release
    }
    for (auto& event : step.events)
        events.push_back(std::move(event));
}

}  // namespace engine
