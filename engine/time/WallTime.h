#pragma once

#include <memory>

#include "engine/time/TimeZone.h"
#include "engine/time/WallClock.h"

namespace engine {

// The process-wide wall time that DateTime::Now(), UtcNow() and Today() read: one clock and one local zone.
// Until something is installed it is the system clock in the system's zone. The App installs its own clock
// for its lifetime with a ScopedWallTime; a test nests another one to fix "now" or the zone.
class WallTime {
  public:
    struct Source {
        std::shared_ptr<const IWallClock> clock;
        TimeZone zone;
    };

    static Source Current();
    static std::shared_ptr<const IWallClock> Clock() { return Current().clock; }
    static TimeZone Zone() { return Current().zone; }
};

// Installs a clock and a zone for its lifetime and puts back what was there before. Guards must end in the
// reverse order of their start, as scopes do. Thread-safe against readers on other threads.
class ScopedWallTime {
  public:
    ScopedWallTime(std::shared_ptr<const IWallClock> clock, TimeZone zone);
    // Keeps the current clock and installs only the zone.
    explicit ScopedWallTime(TimeZone zone);
    ~ScopedWallTime();
    ScopedWallTime(const ScopedWallTime&) = delete;
    ScopedWallTime& operator=(const ScopedWallTime&) = delete;

  private:
    WallTime::Source _previous;
};

}  // namespace engine
