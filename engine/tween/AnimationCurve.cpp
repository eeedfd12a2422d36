#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool HasFlag(WeightedMode mode, WeightedMode flag) {
    return (static_cast<int>(mode) & static_cast<int>(flag)) != 0;
}

float Hermite(const Keyframe& a, const Keyframe& b, float s, float span) {
    float s2 = s * s;
    float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * a.outTangent * span +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * b.inTangent * span;
}

float Bezier(float p0, float p1, float p2, float p3, float u) {
    float v = 1 - u;
    return v * v * v * p0 + 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u * p3;
}

// A weighted segment: a Bezier curve in (normalised time, value) whose handles sit at the weights. The time
// coordinate is monotonic for weights in 0..1, so the parameter for a time is found by bisection.
float WeightedSegment(const Keyframe& a, const Keyframe& b, float s, float span) {
    float outWeight =
        HasFlag(a.weightedMode, WeightedMode::Out) ? std::clamp(a.outWeight, 0.0f, 1.0f) : 1.0f / 3;
    float inWeight =
        HasFlag(b.weightedMode, WeightedMode::In) ? std::clamp(b.inWeight, 0.0f, 1.0f) : 1.0f / 3;
    float x1 = outWeight;
    float x2 = 1 - inWeight;
    float low = 0;
    float high = 1;
    for (int i = 0; i < 32; ++i) {
        float mid = (low + high) / 2;
        if (Bezier(0, x1, x2, 1, mid) < s)
            low = mid;
        else
            high = mid;
    }
    float u = (low + high) / 2;
    float y1 = a.value + a.outTangent * span * outWeight;
    float y2 = b.value - b.inTangent * span * inWeight;
    return Bezier(a.value, y1, y2, b.value, u);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    float span = endTime - startTime;
    float slope = span != 0 ? (endValue - startValue) / span : 0;
    return AnimationCurve({Keyframe(startTime, startValue, 0, slope), Keyframe(endTime, endValue, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve({Keyframe(startTime, startValue, 0, 0), Keyframe(endTime, endValue, 0, 0)});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float time, const Keyframe& k) { return time < k.time; });
    auto inserted = _keys.insert(at, key);
    return static_cast<int>(inserted - _keys.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    if (time <= _keys.front().time)
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0)
        return b.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent))
        return a.value;
    float s = (time - a.time) / span;
    if (HasFlag(a.weightedMode, WeightedMode::Out) || HasFlag(b.weightedMode, WeightedMode::In))
        return WeightedSegment(a, b, s, span);
    return Hermite(a, b, s, span);
}

AnimationCurve AnimationCurve::Reversed() const {
    if (_keys.empty())
        return *this;
    std::vector<Keyframe> keys;
    keys.reserve(_keys.size());
    for (auto key = _keys.rbegin(); key != _keys.rend(); ++key) {
        Keyframe mirrored = *key;
        mirrored.time = 1 - key->time;
        mirrored.inTangent = -key->outTangent;
        mirrored.outTangent = -key->inTangent;
        mirrored.inWeight = key->outWeight;
        mirrored.outWeight = key->inWeight;
        keys.push_back(mirrored);
    }
    return AnimationCurve(std::move(keys));
}

}  // namespace engine
