#pragma once

#include <string>

#include "engine/time/TimeSpan.h"

namespace Client::Tools::Extensions {

enum class TimerFormat { NONE = 0, SS = 1, MMSS = 2, HHMM = 3, HHMMSS = 4, DDHHMM = 5 };

// Countdown texts from the timer templates of the game constants.
class TimerExtensions {
  public:
    static constexpr const char* HMS_KEY = "hms";

    // The parts of the duration (minutes 0..59, hours 0..23), not totals: MMSS drops whole hours and HHMM
    // whole days. HHMMSS uses the translated "hms" format; SS the whole seconds of the duration, cut toward
    // zero; NONE the constant text form [-][d.]hh:mm:ss[.fffffff].
    static std::string GetFormattedTime(engine::TimeSpan duration, TimerFormat format);
};

}  // namespace Client::Tools::Extensions
