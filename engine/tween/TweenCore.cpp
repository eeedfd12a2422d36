/*
 * Moves a tween or sequence along its timeline and decides when it starts, loops, completes and is
 * killed. Advance and Complete drive a top-level tween, MoveTo a nested one; all of them turn a
 * position into a loop and a time inside it for Render. Finish closes a pass and, at top level,
 * goes on to KillNow, so end waiters run after onComplete and onKill. Callbacks may kill the
 * tween, so _killed is read again before work goes on.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <limits>

#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/object/Object.h"
#include "engine/tween/Tweens.h"

namespace engine::detail {
namespace {

// Frame times add up in floats; a loop end this close counts as reached, so that a 0.5 s tween at 60 frames
// per second ends on its 30th frame.
constexpr float kTimeEpsilon = 1e-5f;

}  // namespace

TweenCore::TweenCore() : ease(tween::DefaultEase()) {}

void TweenCore::SetLink(Object& object) {
    _link = object.weak_from_this();
    _hasLink = true;
}

bool TweenCore::LinkLost() const {
    if (!_hasLink)
        return false;
    auto object = _link.lock();
    return !object || object->IsDestroyed();
}

void TweenCore::SetRelative(bool) {
    throw InvalidOperationError("Only a tween of a value can be relative.");
}

void TweenCore::SetParent(const std::shared_ptr<TweenCore>& parent) {
    _parent = parent;
    _nested = true;
}

bool TweenCore::IsPlaying() const {
    if (_killed)
        return false;
    // A nested tween's own _playing is ignored: the question climbs to the top-level sequence, and
    // a parent that is gone counts as not playing.
    if (_nested) {
        auto parent = _parent.lock();
        return parent && parent->IsPlaying();
    }
    return _playing;
}

float TweenCore::Duration(bool includeLoops) const {
    float duration = LoopDuration();
    if (!includeLoops)
        return duration;
    if (loops < 0)
        return std::numeric_limits<float>::infinity();
    return duration * static_cast<float>(loops);
}

float TweenCore::Eased(float p) const {
    return curve ? curve->Evaluate(p) : EvaluateEase(ease, p);
}

void TweenCore::Raise(const Event<>& event) {
    try {
        event.Invoke();
    } catch (const std::exception& error) {
        Log::Exception(error, "Tween callback");
    }
}

template <class F>
bool TweenCore::Try(F&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error, "Tween stopped");
        _failed = true;
        if (!_nested)
            KillNow();
        return false;
    }
}

void TweenCore::Advance(float deltaTime) {
    if (_killed || !_playing)
        return;
    // While the depth is above zero, Complete called from a callback only leaves a request, so
    // MoveForward is not entered again inside itself.
    ++_updateDepth;
    MoveForward(_position + deltaTime);
    --_updateDepth;
    if (_completeRequested && !_killed) {
        _completeRequested = false;
        Complete();
    }
}

void TweenCore::Complete() {
    if (_killed)
        return;
    if (_nested) {
        Log::Warning("A tween inside a sequence cannot be completed on its own; complete the sequence.");
        return;
    }
    if (_updateDepth > 0) {
        _completeRequested = true;
        return;
    }
    // An endless tween in loop index 2 gets loops = 3, which makes FullDuration finite; moving to
    // infinity would never leave the loop in MoveForward.
    if (loops < 0)
        loops = _loop + 1;
    ++_updateDepth;
    MoveForward(FullDuration());
    --_updateDepth;
}

void TweenCore::Kill() {
    if (_killed)
        return;
    if (_nested) {
        Log::Warning("A tween inside a sequence cannot be killed on its own; kill the sequence.");
        return;
    }
    KillNow();
}

void TweenCore::KillNow() {
    if (_killed)
        return;
    _killed = true;
    KillChildren();
    Raise(onKill);
    NotifyEnd(_completed);
}

void TweenCore::AddEndWaiter(std::function<void(bool completed)> waiter) {
    // Completion does not kill a nested tween, so _completed answers for it; a replay does not
    // clear that flag.
    if (_killed || (_nested && _completed)) {
        waiter(_completed);
        return;
    }
    _endWaiters.push_back(std::move(waiter));
}

void TweenCore::NotifyEnd(bool completed) {
    if (_endWaiters.empty())
        return;
    // Taken out first: a waiter that leads back here finds an empty list, and none runs twice.
    auto waiters = std::move(_endWaiters);
    _endWaiters.clear();
    for (auto& waiter : waiters)
        waiter(completed);
}

void TweenCore::MoveTo(float position, bool backward) {
    if (backward)
        MoveBackward(position);
    else
        MoveForward(position);
}

// With no delay, 0.5 s loops and loops = 3, a move from 0 to 1.2 renders time 0.5 of loops 0 and
// 1, then time 0.2 of loop 2. A long frame thus still visits each loop end, while onUpdate is
// raised once for the whole move.
void TweenCore::MoveForward(float position) {
    if (_killed || _failed || _finished)
        return;
    _position = position;
    if (position < delay - kTimeEpsilon)
        return;
    // ResetForReplay clears _started but not _begun, so a replay raises onStart again and keeps
    // the captured start values.
    if (!_started) {
        _started = true;
        if (!_begun) {
            _begun = true;
            // A tween whose object is gone reads nothing; it renders nothing either, but keeps its time.
            if (!LinkLost() && !Try([this] { Begin(); }))
                return;
        }
        Raise(onStart);
        if (_killed)
            return;
    }
    float local = std::max(0.0f, position - delay);
    float duration = LoopDuration();
    // Loops without length would keep the loop below running forever when loops is -1, so one
    // render of the last loop ends the pass.
    if (duration <= 0) {
        _loop = loops > 0 ? loops - 1 : 0;
        if (!Try([&] { Render(0, _loop, false); }) || _killed)
            return;
        Raise(onUpdate);
        if (!_killed)
            Finish();
        return;
    }
    for (;;) {
        float loopEnd = static_cast<float>(_loop + 1) * duration;
        if (local < loopEnd - kTimeEpsilon)
            break;
        if (!Try([&] { Render(duration, _loop, false); }) || _killed)
            return;
        if (loops >= 0 && _loop >= loops - 1) {
            Raise(onUpdate);
            if (!_killed)
                Finish();
            return;
        }
        ++_loop;
        StartLoop(_loop);
        if (_killed)
            return;
    }
    float loopTime = local - static_cast<float>(_loop) * duration;
    if (!Try([&] { Render(loopTime, _loop, false); }) || _killed)
        return;
    Raise(onUpdate);
}

// The loop is worked out from the position, not walked to, and _loop stays as it was. With 0.5 s
// loops and loops = 3, position 1.5 gives 3, held to 2, so the end of the last loop is rendered
// and not the start of a fourth.
void TweenCore::MoveBackward(float position) {
    if (!_begun || _killed || _failed)
        return;
    _finished = false;
    _position = position;
    float duration = LoopDuration();
    float local = std::clamp(position - delay, 0.0f, Duration(true));
    int loop = 0;
    float loopTime = 0;
    if (duration > 0) {
        loop = std::min(static_cast<int>(local / duration), std::max(loops, 1) - 1);
        loopTime = local - static_cast<float>(loop) * duration;
    }
    Try([&] { Render(loopTime, loop, true); });
}

void TweenCore::Finish() {
    _finished = true;
    _completed = true;
    Raise(onComplete);
    if (_killed)
        return;
    if (_nested) {
        NotifyEnd(true);
        return;
    }
    KillNow();
}

void TweenCore::ResetForReplay() {
    _started = false;
    _finished = false;
    _loop = 0;
    _position = 0;
}

}  // namespace engine::detail
