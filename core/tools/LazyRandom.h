#pragma once

#include <cstdint>
#include <memory>

#include "engine/random/Random.h"

namespace Orvanta::Core::Tools {

// A random generator made on first use with an unpredictable seed, or by SetSeed with a given one, and kept
// from then on. The collection helpers and the number helpers each own one, so that their draws never mix.
// Main thread only, like its owners.
class LazyRandom {
  public:
    void SetSeed(std::int32_t seed);
    engine::IRandomSource& Source();

  private:
    std::unique_ptr<engine::IRandomSource> _source;
};

// A uniform integer with min <= result < max drawn from the source; min when min equals max (without a
// draw, as when only one value is possible). Throws engine::ArgumentError when min is greater than max.
std::int32_t IntRandom(engine::IRandomSource& source, std::int32_t min, std::int32_t max);

}  // namespace Orvanta::Core::Tools
