#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// Which tangent weights of a key shape the curve; unweighted sides use a third of the segment.
enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

// One key of a curve: its time and value, the slopes arriving (in) and leaving (out), and, for weighted
// sides, how far along the segment the tangent pulls (0..1 of the segment's length).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    float inWeight = 1.0f / 3;
    float outWeight = 1.0f / 3;
    WeightedMode weightedMode = WeightedMode::None;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_, float inWeight_,
                       float outWeight_, WeightedMode mode = WeightedMode::Both)
        : time(time_),
          value(value_),
          inTangent(inTangent_),
          outTangent(outTangent_),
          inWeight(inWeight_),
          outWeight(outWeight_),
          weightedMode(mode) {}

    constexpr bool operator==(const Keyframe&) const = default;
};

// A value over time given by keys. Between two keys the curve is a cubic through both values with the keys'
// tangents: a Hermite segment, or, where a side is weighted, a Bezier segment whose handles lie at the
// weights. An infinite tangent holds the earlier key's value up to the next key (a step). Before the first
// key and after the last the curve keeps their values; a curve without keys is 0 everywhere.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys are kept ordered by time; keys of equal time keep their given order.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    // A straight line from (startTime, startValue) to (endTime, endValue).
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    // A smooth S from (startTime, startValue) to (endTime, endValue), flat at both ends.
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }
    // Inserts a key in time order; returns its index.
    int AddKey(const Keyframe& key);

    // The curve mirrored in time over [0, 1]: keys from the last to the first, each at 1 - its time, with
    // in tangent = -(old out tangent), out tangent = -(old in tangent) and the two weights swapped; values
    // and weighted modes stay. A curve without keys comes back as it is. This curve is not changed.
    AnimationCurve Reversed() const;

    bool operator==(const AnimationCurve&) const = default;

  private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
