#pragma once

#include <chrono>
#include <mutex>

namespace engine {

// The wall clock the game reads "now" from. The App owns one; tests install a ManualWallClock so that both
// the frame clock and the calendar are under their control.
class IWallClock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~IWallClock() = default;
    virtual TimePoint UtcNow() const = 0;
};

class SystemWallClock final : public IWallClock {
  public:
    TimePoint UtcNow() const override { return std::chrono::system_clock::now(); }
};

// A clock that moves only when told to. Thread-safe.
class ManualWallClock final : public IWallClock {
  public:
    explicit ManualWallClock(TimePoint start = TimePoint{}) : _now(start) {}
    TimePoint UtcNow() const override {
        std::lock_guard lock(_mutex);
        return _now;
    }
    void Set(TimePoint now) {
        std::lock_guard lock(_mutex);
        _now = now;
    }
    template <class Rep, class Period>
    void Advance(std::chrono::duration<Rep, Period> by) {
        std::lock_guard lock(_mutex);
        _now += std::chrono::duration_cast<std::chrono::system_clock::duration>(by);
    }

  private:
    mutable std::mutex _mutex;
    TimePoint _now;
};

}  // namespace engine
