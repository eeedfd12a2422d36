#pragma once

#include "engine/tween/AnimationCurve.h"

namespace Orvanta::Core::Audio {

// How a volume fade runs: its length in seconds and the curve from normalised time to progress.
struct FadeParams {
    float Duration = 0;
    engine::AnimationCurve Easing;

    // The straight curve from (0, 0) to (1, 1).
    static FadeParams Linear(float duration) {
        return {duration, engine::AnimationCurve::Linear(0, 0, 1, 1)};
    }
};

}  // namespace Orvanta::Core::Audio
