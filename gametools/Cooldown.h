#pragma once

#include <algorithm>
#include <limits>

#include "engine/loop/Time.h"

namespace Client::Tools::Cooldown {

// A polled cooldown over a clock of type T: it remembers when it was last reset and how long it lasts.
// Nothing ticks it. A new one counts from the start of the application unless told to reset.
template <class T>
class ACooldown {
  public:
    virtual ~ACooldown() = default;

    T Duration() const { return _duration; }
    bool Elapsed() const { return !Running(); }
    virtual bool Running() const = 0;
    virtual float DurationLeft() const = 0;

    void Reset() {
        _timeStamp = Now();
        OnReset();
    }
    void Reset(T newDuration) {
        _duration = newDuration;
        Reset();
    }
    // Elapsed from now on, until the next reset.
    virtual void Elapse() = 0;

  protected:
    // The derived constructor resets when asked: the clock is not there yet in the base's.
    explicit ACooldown(T duration) : _duration(duration) {}
    virtual T Now() const = 0;
    virtual void OnReset() {}

    T _timeStamp{};
    T _duration{};
};

// Counted in real seconds since the application started, unaffected by the time scale.
class Cooldown : public ACooldown<float> {
  public:
    explicit Cooldown(float duration, bool reset = false) : ACooldown(duration) {
        if (reset)
            Reset();
    }

    bool Running() const override { return Now() - _timeStamp < _duration; }
    float DurationLeft() const override { return std::max(0.0f, _duration - (Now() - _timeStamp)); }
    void Elapse() override { _timeStamp = std::numeric_limits<float>::lowest(); }

  protected:
    float Now() const override { return static_cast<float>(engine::Time::RealtimeSinceStartup()); }
};

// Counted in rendered frames since the application started.
class FrameCooldown : public ACooldown<int> {
  public:
    explicit FrameCooldown(int duration, bool reset = false) : ACooldown(duration) {
        if (reset)
            Reset();
    }

    bool Running() const override { return !_elapsed && Now() - _timeStamp < _duration; }
    float DurationLeft() const override {
        return _elapsed ? 0.0f : static_cast<float>(std::max(0, _duration - (Now() - _timeStamp)));
    }
    // A flag rather than a sentinel stamp, so no frame count can overflow the subtraction.
    void Elapse() override { _elapsed = true; }

  protected:
    int Now() const override { return engine::Time::FrameCount(); }
    void OnReset() override { _elapsed = false; }

  private:
    bool _elapsed = false;
};

}  // namespace Client::Tools::Cooldown
