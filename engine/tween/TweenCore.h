#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/event/Event.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;

// How a tween with several loops goes on after each loop.
enum class LoopType {
    Restart,      // every loop plays from the start again
    Yoyo,         // odd loops play backwards
    Incremental,  // every loop goes on from where the last ended (value tweens; sequences restart)
};

namespace detail {

// The shared state of a tween or sequence: its settings, its place in time and its callbacks. Handles (Tween,
// Sequence), the tween manager and enclosing sequences share it.
//
// Time: `position` counts from the tween's start, delay included. A move to a later position starts the tween
// once its delay has passed (capturing start values the first time and raising onStart), crosses loop ends,
// renders the effect, raises onUpdate and, at the end of the last loop, completes it. A top-level tween that
// completes or is killed is over for good; a tween inside a sequence is played again by every loop of the
// sequence.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
  public:
    TweenCore();
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings.
    float delay = 0;
    int loops = 1;  // -1: without end
    LoopType loopType = LoopType::Restart;
    Ease ease;                                    // the default ease when the tween was made
    std::shared_ptr<const AnimationCurve> curve;  // replaces the ease when set
    bool ignoreTimeScale = false;
    const void* target = nullptr;
    Event<> onStart;
    Event<> onUpdate;
    Event<> onComplete;
    Event<> onKill;

    void SetLink(Object& object);
    // The linked object is gone: the tween is killed (at top level) or renders nothing (inside a sequence).
    bool LinkLost() const;
    virtual void SetRelative(bool relative);

    bool IsKilled() const { return _killed; }
    bool IsCompleted() const { return _completed; }
    bool IsNested() const { return _nested; }
    bool HasStarted() const { return _started || _position > 0; }
    bool IsPlaying() const;
    void SetPlaying(bool playing) { _playing = playing; }

    // One loop, without the delay.
    virtual float LoopDuration() const = 0;
    // Every loop (infinity for endless loops), without the delay.
    float Duration(bool includeLoops = true) const;
    // What the tween takes inside a sequence: delay and every loop.
    float FullDuration() const { return delay + Duration(true); }

    // Top level: one frame of the given length, unless paused.
    void Advance(float deltaTime);
    // Top level: jumps to the end, running every callback still due, then ends the tween. Endless loops end
    // with the current loop. Inside an update of this tween, the jump happens when the update returns.
    void Complete();
    // Ends the tween where it stands; only onKill runs (and the kills of nested tweens).
    void Kill();
    // Kill without the checks: a sequence kills its nested tweens with it.
    void KillNow();

    // Called by the end of the tween with true when it completed, false when it was killed. Each waiter runs
    // once; a tween that has already ended calls it at once.
    void AddEndWaiter(std::function<void(bool completed)> waiter);

    // Sequences: the nesting, and moves inside the enclosing sequence's timeline.
    void SetParent(const std::shared_ptr<TweenCore>& parent);
    void MoveTo(float position, bool backward);
    // Undoes this pass: renders the start state. Callbacks do not run.
    void Rewind() { MoveTo(0, true); }
    // Makes the tween ready to be played again by the next pass of its sequence (start values are kept).
    virtual void ResetForReplay();

  protected:
    // Captures the start values; runs once, when the tween first starts.
    virtual void Begin() {}
    // Puts the effect at a time inside one loop (0..LoopDuration). `reverse` says the time runs backwards
    // (a yoyo pass of an enclosing sequence, or a rewind): callbacks must not run then.
    virtual void Render(float loopTime, int loopIndex, bool reverse) = 0;
    // A loop after the first begins.
    virtual void StartLoop(int loopIndex) {}
    // Kills nested tweens.
    virtual void KillChildren() {}

    // The eased share of a loop for linear progress p.
    float Eased(float p) const;
    bool IsMirrored(int loopIndex) const { return loopType == LoopType::Yoyo && loopIndex % 2 == 1; }
    // Runs a callback, logging what it throws; the tween goes on.
    static void Raise(const Event<>& event);

  private:
    void MoveForward(float position);
    void MoveBackward(float position);
    void Finish();
    void NotifyEnd(bool completed);
    // Runs a step of the effect (start values, rendering), logging a failure; a failed tween renders nothing
    // more and, at top level, is killed.
    template <class F>
    bool Try(F&& step);

    std::weak_ptr<TweenCore> _parent;  // the enclosing sequence, which owns this tween
    bool _nested = false;
    std::weak_ptr<Object> _link;
    bool _hasLink = false;
    bool _playing = true;
    bool _begun = false;     // start values captured
    bool _started = false;   // the delay of this pass has passed
    bool _finished = false;  // this pass is over
    bool _completed = false;
    bool _killed = false;
    bool _failed = false;
    bool _completeRequested = false;
    int _updateDepth = 0;
    int _loop = 0;
    float _position = 0;
    std::vector<std::function<void(bool)>> _endWaiters;
};

}  // namespace detail
}  // namespace engine
