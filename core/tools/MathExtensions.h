#pragma once

#include <cstdint>
#include <span>

#include "engine/random/Random.h"

namespace Orvanta::Core::Tools::Extensions {

// Random numbers from a generator of their own, made with an unpredictable seed on first use and independent
// of the collection helpers' one. Each operation also takes a source of its own, for tests.
class MathExtensions {
  public:
    // A uniform integer with minInclusive <= result < maxExclusive; minInclusive when they are equal. Throws
    // engine::ArgumentError when minInclusive is greater than maxExclusive.
    static std::int32_t IntRandom(std::int32_t minInclusive, std::int32_t maxExclusive,
                                  engine::IRandomSource& source = Random());

    // A uniform integer of [minInclusive, maxExclusive) that is none of the excluded numbers, which the
    // caller gives in ascending order, without repeats, all inside the range. Throws
    // engine::InvalidOperationError when no number is left.
    static std::int32_t GetRandomNumber(std::int32_t minInclusive, std::int32_t maxExclusive,
                                        std::span<const std::int32_t> sortedExceptNumbers,
                                        engine::IRandomSource& source = Random());
    // The same with one excluded number; one outside the range excludes nothing.
    static std::int32_t GetRandomNumber(std::int32_t minInclusive, std::int32_t maxExclusive,
                                        std::int32_t exceptNumber, engine::IRandomSource& source = Random());

    // The generator itself.
    static engine::IRandomSource& Random();
};

}  // namespace Orvanta::Core::Tools::Extensions
