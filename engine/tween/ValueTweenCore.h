#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace engine::detail {

// A tween of one value reached through a getter and a setter. The start value is read when the tween first
// starts (after its delay); a relative tween's end is then start + the given end.
template <TweenValue T>
class ValueTweenCore final : public TweenCore {
  public:
    ValueTweenCore(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _end(end),
          _duration(std::max(0.0f, duration)) {}

    float LoopDuration() const override { return _duration; }
    void SetRelative(bool relative) override { _relative = relative; }

  protected:
    void Begin() override {
        _start = _getter();
        _change = _relative ? _end : tweenvalue::Change(_start, _end);
    }

    void Render(float loopTime, int loopIndex, bool reverse) override {
        if (LinkLost())
            return;
        float progress = _duration > 0 ? loopTime / _duration : (reverse ? 0.0f : 1.0f);
        if (IsMirrored(loopIndex))
            progress = 1 - progress;
        float share = Eased(progress);
        if (loopType == LoopType::Incremental)
            share += static_cast<float>(loopIndex);
        _setter(tweenvalue::Offset(_start, _change, share));
    }

  private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _end;
    T _start{};
    T _change{};
    float _duration;
    bool _relative = false;
};

}  // namespace engine::detail
