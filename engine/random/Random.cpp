/*
 * Turns raw 32-bit draws into whole numbers and floats within a range; the overloads without a
 * source hand the current App's source to those that take one.
 */
#include "engine/random/Random.h"

#include "engine/loop/App.h"

namespace engine {

int Random::Range(IRandomSource& source, int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Widened before subtracting, since the distance from a negative minimum to a large maximum
    // can overflow an int.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps every value equally likely.
    std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t draw;
    // For a span of 10 the limit is 4294967290, so the six highest draws are drawn again.
    do {
        draw = source.NextUInt32();
    } while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::Range(IRandomSource& source, float minInclusive, float maxInclusive) {
    float unit = static_cast<float>(source.NextUInt32() / 4294967295.0);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

int Random::Range(int minInclusive, int maxExclusive) {
    return Range(App::Current().RandomSource(), minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return Range(App::Current().RandomSource(), minInclusive, maxInclusive);
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace engine
