#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

// A timeline of tweens, nested sequences and callbacks, each placed at a start time. A forward move runs the
// items in start order (items of equal start in the order they were added); a backward move (a yoyo pass)
// runs them in the opposite order and runs no callbacks. Every loop replays the items: a restarting loop
// first rewinds them to their start state.
class SequenceCore final : public TweenCore {
  public:
    float LoopDuration() const override { return _duration; }

    // Checks that the tween may join this sequence; throws otherwise.
    void CheckCanAdd(const std::shared_ptr<TweenCore>& item) const;
    void Add(float at, std::shared_ptr<TweenCore> item);
    void AddInterval(float seconds);
    // The start time of the item added last: where a joined item goes.
    float LastStart() const { return _lastStart; }

    void ResetForReplay() override;

  protected:
    void Render(float loopTime, int loopIndex, bool reverse) override;
    void StartLoop(int loopIndex) override;
    void KillChildren() override;

  private:
    void CheckOpen() const;

    struct Item {
        float at;
        std::shared_ptr<TweenCore> core;
    };
    std::vector<Item> _items;  // ordered by start time
    float _duration = 0;
    float _lastStart = 0;
};

// A callback placed in a sequence: a step of no length that runs it when the sequence passes forwards.
class CallbackCore final : public TweenCore {
  public:
    explicit CallbackCore(std::function<void()> callback) : _callback(std::move(callback)) {}
    float LoopDuration() const override { return 0; }

  protected:
    void Render(float loopTime, int loopIndex, bool reverse) override;

  private:
    std::function<void()> _callback;
};

}  // namespace engine::detail
