/*
 * Builds the punch and shake effects as ordinary tweens of a share from 0 to 1. A common helper
 * reads the transform's value when the tween starts, and an effect function turns that value and
 * the share into the value to write. Both effects give back the start value at share 1.
 */
#include "engine/tween/TransformEffects.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A tween of a share 0..1 of an effect around the transform's value when the tween starts: the effect gives
// the value for the start and the share.
template <class Get, class Set, class Effect>
Tween Around(Transform& transform, Get get, Set set, Effect effect, float duration) {
    // Shared by the getter, which fills it at the start, and the setter, which reads it on every
    // step.
    auto start = std::make_shared<Vector3>();
    return To(
        transform,
        [start, get](Transform& t) {
            *start = (t.*get)();
            return 0.0f;
        },
        [start, set, effect](Transform& t, float share) { (t.*set)(effect(*start, share)); }, 1.0f, duration);
}

}  // namespace

Tween PunchScale(Transform& transform, Vector3 strength, float duration, int vibrato, float elasticity) {
    float swings = static_cast<float>(std::max(1, vibrato));
    float back = std::clamp(elasticity, 0.0f, 1.0f);
    auto punch = [strength, swings, back](Vector3 start, float share) {
        // With 2 swings, share 0.125 is the first peak: the sine is 1, and the fade below leaves
        // 0.875 of strength. Only the negative half of each wave is scaled by elasticity.
        float wave = std::sin(2 * kPi * swings * share);
        if (wave < 0)
            wave *= back;
        return start + strength * (wave * (1 - share));
    };
    return Around(transform, &Transform::LocalScale, &Transform::SetLocalScale, punch, duration);
}

Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
    int shakes = std::max(1, vibrato);
    float turn = std::clamp(randomness, 0.0f, 180.0f);
    // The path: the start, one point per shake, the start again.
    auto points = std::make_shared<std::vector<Vector3>>();
    points->reserve(shakes + 2);
    points->push_back(Vector3::Zero());
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < shakes; ++i) {
        // The first direction is free; each later one is the opposite of the last, give or take
        // `turn`.
        if (i > 0)
            angle += 180 + Random::Range(-turn, turn);
        // With 4 shakes the sizes are 1, 0.75, 0.5 and 0.25.
        float size = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(shakes) : 1;
        float radians = angle * kPi / 180;
        float depth = Random::Range(-1.0f, 1.0f);
        points->push_back(
            Vector3(strength.x * std::cos(radians), strength.y * std::sin(radians), strength.z * depth) *
            size);
    }
    points->push_back(Vector3::Zero());
    auto shake = [points, snapping](Vector3 start, float share) {
        float along = std::clamp(share, 0.0f, 1.0f) * static_cast<float>(points->size() - 1);
        // Ten shakes give 12 points, so share 0.5 is 5.5 along, halfway between points 5 and 6. At
        // share 1 the cap keeps index + 1 on the last point.
        size_t index = std::min(static_cast<size_t>(along), points->size() - 2);
        Vector3 at =
            start + Vector3::Lerp((*points)[index], (*points)[index + 1], along - static_cast<float>(index));
        return snapping ? Vector3(std::round(at.x), std::round(at.y), std::round(at.z)) : at;
    };
    return Around(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, shake, duration);
}

}  // namespace engine::tween
