#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
class SequenceCore;
}

// A timeline of tweens, nested sequences and callbacks. Append places a step after everything placed so far,
// Join at the start time of the step placed just before, Insert at an absolute time; a callback is a step of
// no length and a nested sequence a step as long as itself (delay and loops included). Steps are added before
// the sequence starts; a tween added to a sequence is played by it and cannot be controlled on its own. A
// sequence without steps completes at its first frame.
class Sequence : public TweenSettings<Sequence> {
  public:
    Sequence() = default;

    // A new, empty sequence that plays from the next frame.
    static Sequence Create();

    // A Tween handle to the same sequence.
    operator Tween() const { return Tween(_core); }  // NOLINT: a sequence is held like any tween

    // Each throws InvalidOperationError once the sequence has started, or for a tween that has started or is
    // already in a sequence, and ArgumentError for an empty handle or a tween with endless loops.
    Sequence& Append(const TweenHandle& tween);
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float atSeconds, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

  private:
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}
    detail::SequenceCore& Timeline() const;
};

}  // namespace engine
