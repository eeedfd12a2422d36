#pragma once

namespace engine {

// The standard easing curves. Each maps linear progress in 0..1 to eased progress, 0 at 0 and 1 at 1; the
// Back curves overshoot on their way.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
};

// The eased progress of linear progress t (clamped to 0..1).
float EvaluateEase(Ease ease, float t);

}  // namespace engine
