#pragma once

#include <string>

#include "engine/time/TimeSpan.h"

namespace Client::Tools {

enum class TimerFormat {
    TimerFormat_SS = 1,
    TimerFormat_MMSS = 2,
    TimerFormat_HHMM = 3,
    TimerFormat_HHMMSS = 4,
    TimerFormat_DDHHMM = 5,
};

// A countdown's text. Each number is written with two digits inside a mono-spaced span of 0.6 em, so the
// label does not jitter as the digits change: SS the total seconds, MMSS and HHMM two components joined by
// ":", DDHHMM days, hours and minutes, HHMMSS the translated "hms" pattern. Any other value gives the span's
// plain text.
std::string GetFormattedTime(engine::TimeSpan span, TimerFormat format);

}  // namespace Client::Tools
