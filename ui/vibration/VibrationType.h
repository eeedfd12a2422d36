#pragma once

#include <cstdint>

namespace Orvanta::UI {

// The named vibrations; each plays one one-shot (durations and amplitudes in VibrationManagerAndroid).
enum class VibrationType : std::int32_t {
    VIBRATE = 0,
    SUCCESS = 1,
    WARNING = 2,
    FAILURE = 3,
    HANDHELD = 4,
    LIGHT_IMPACT = 5,
    SELECTION = 6,
};

}  // namespace Orvanta::UI
