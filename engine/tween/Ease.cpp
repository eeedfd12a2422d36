#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// How far the Back curves pull past their ends (about 10%).
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return t * t * t * t;
}
float Expo(float t) {
    return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}
float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Back(float t) {
    return (kBack + 1) * t * t * t - kBack * t * t;
}
float BackInOut(float t) {
    return t * t * ((kBackInOut + 1) * t - kBackInOut);
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Every out-curve is its in-curve mirrored: 1 - in(1 - t).
    auto out = [t](float (*in)(float)) { return 1 - in(1 - t); };
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return Sine(t);
        case Ease::OutSine:
            return out(Sine);
        case Ease::InOutSine:
            return InOut(t, Sine);
        case Ease::InQuad:
            return Quad(t);
        case Ease::OutQuad:
            return out(Quad);
        case Ease::InOutQuad:
            return InOut(t, Quad);
        case Ease::InCubic:
            return Cubic(t);
        case Ease::OutCubic:
            return out(Cubic);
        case Ease::InOutCubic:
            return InOut(t, Cubic);
        case Ease::InQuart:
            return Quart(t);
        case Ease::OutQuart:
            return out(Quart);
        case Ease::InOutQuart:
            return InOut(t, Quart);
        case Ease::InExpo:
            return Expo(t);
        case Ease::OutExpo:
            return t >= 1 ? 1 : out(Expo);
        case Ease::InOutExpo:
            return InOut(t, Expo);
        case Ease::InCirc:
            return Circ(t);
        case Ease::OutCirc:
            return out(Circ);
        case Ease::InOutCirc:
            return InOut(t, Circ);
        case Ease::InBack:
            return Back(t);
        case Ease::OutBack:
            return out(Back);
        case Ease::InOutBack:
            return InOut(t, BackInOut);
    }
    return t;
}

}  // namespace engine
