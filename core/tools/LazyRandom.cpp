/*
 * Creates the Mersenne generator on demand and draws bounded integers from any given source.
 */
#include "core/tools/LazyRandom.h"

#include <string>

#include "engine/errors/Errors.h"

namespace Orvanta::Core::Tools {

void LazyRandom::SetSeed(std::int32_t seed) {
    // Destroys the generator in use, so a reference taken from Source earlier must not be used
    // after this.
    _source = std::make_unique<engine::MersenneRandomSource>(static_cast<std::uint32_t>(seed));
}

engine::IRandomSource& LazyRandom::Source() {
    if (!_source)
        _source = std::make_unique<engine::MersenneRandomSource>();
    return *_source;
}

std::int32_t IntRandom(engine::IRandomSource& source, std::int32_t min, std::int32_t max) {
    if (min > max) {
        throw engine::ArgumentError("IntRandom: min (" + std::to_string(min) + ") is greater than max (" +
                                    std::to_string(max) + ")");
    }
    // Subtracts in 64 bits, since a range such as -2000000000 to 2000000000 overflows 32. For 3
    // and 4 the difference is 1 and 3 is returned.
    if (static_cast<std::int64_t>(max) - min <= 1)
        return min;
    return engine::Random::Range(source, min, max);
}

}  // namespace Orvanta::Core::Tools
