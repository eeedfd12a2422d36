#pragma once

#include <functional>
#include <memory>

#include "engine/event/Event.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Object;

// A handle to a tween or a sequence. Handles are cheap to copy and share one tween; an empty handle (the
// default) answers false and zero and ignores Play, Pause, Complete and Kill, so fields can be killed without
// a check. A tween plays from the next frame unless paused; it is active until it completes or is killed, and
// then it is over for good. Setters must be called before the tween starts and, for a tween that goes into a
// sequence, before it is added.
class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    // Not yet completed or killed.
    bool IsActive() const { return _core && !_core->IsKilled(); }
    // Active and not paused (inside a sequence: the sequence is playing).
    bool IsPlaying() const { return _core && _core->IsPlaying(); }
    bool IsComplete() const { return _core && _core->IsCompleted(); }
    // Every loop (infinity for endless loops), or one loop; the delay is not included.
    float Duration(bool includeLoops = true) const { return _core ? _core->Duration(includeLoops) : 0; }
    float Delay() const { return _core ? _core->delay : 0; }

    void Play();
    void Pause();
    // Jumps to the end: the remaining steps apply and every callback still due runs, then onComplete and
    // onKill. Endless loops end with the current loop.
    void Complete();
    // Ends the tween where it stands without running its callbacks (only onKill); with complete, Complete.
    void Kill(bool complete = false);

    // The callbacks, to add handlers to and remove them by id or key: onStart when the delay has passed,
    // onUpdate after every step, onComplete at the end, onKill when the tween ends (completed or killed).
    // Inside a sequence onStart, onUpdate and onComplete run on every loop of the sequence.
    Event<>& Started() { return Core().onStart; }
    Event<>& Updated() { return Core().onUpdate; }
    Event<>& Completed() { return Core().onComplete; }
    Event<>& Killed() { return Core().onKill; }

    const std::shared_ptr<detail::TweenCore>& CorePtr() const { return _core; }
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a._core == b._core; }

  protected:
    detail::TweenCore& Core() const;
    // A tween inside a sequence keeps the delay and loops its place in the timeline was measured with.
    void CheckTimingOpen() const;

    std::shared_ptr<detail::TweenCore> _core;
};

// The settings shared by tweens and sequences, each returning the handle for chaining.
template <class Self>
class TweenSettings : public TweenHandle {
  public:
    using TweenHandle::TweenHandle;

    Self& SetDelay(float seconds) {
        CheckTimingOpen();
        Core().delay = seconds > 0 ? seconds : 0;
        return Me();
    }
    Self& SetEase(Ease ease) {
        Core().ease = ease;
        Core().curve.reset();
        return Me();
    }
    // A curve over 0..1 that maps linear progress to eased progress.
    Self& SetEase(const AnimationCurve& curve) {
        Core().curve = std::make_shared<const AnimationCurve>(curve);
        return Me();
    }
    // loops: how many times the tween plays; -1 without end. 0 counts as 1.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        CheckTimingOpen();
        Core().loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        Core().loopType = type;
        return Me();
    }
    // Unscaled time: the tween goes on while the time scale is 0. Tweens inside a sequence follow the
    // sequence.
    Self& SetIgnoreTimeScale(bool ignore = true) {
        Core().ignoreTimeScale = ignore;
        return Me();
    }
    // The key that tween::Kill(target) finds; the shortcut tweens set their target object.
    Self& SetTarget(const void* target) {
        Core().target = target;
        return Me();
    }
    // Ties the tween to an object's lifetime: when the object is destroyed the tween is killed.
    Self& SetLink(Object& object) {
        Core().SetLink(object);
        return Me();
    }
    Self& OnStart(std::function<void()> callback) {
        Core().onStart.Add(std::move(callback));
        return Me();
    }
    Self& OnUpdate(std::function<void()> callback) {
        Core().onUpdate.Add(std::move(callback));
        return Me();
    }
    Self& OnComplete(std::function<void()> callback) {
        Core().onComplete.Add(std::move(callback));
        return Me();
    }
    Self& OnKill(std::function<void()> callback) {
        Core().onKill.Add(std::move(callback));
        return Me();
    }

  private:
    Self& Me() { return static_cast<Self&>(*this); }
};

// A tween of a value, or any tween or sequence held for control.
class Tween : public TweenSettings<Tween> {
  public:
    using TweenSettings::TweenSettings;

    // The end value counts from the start value (end = start + the given end). Value tweens only.
    Tween& SetRelative(bool relative = true) {
        Core().SetRelative(relative);
        return *this;
    }
};

}  // namespace engine
