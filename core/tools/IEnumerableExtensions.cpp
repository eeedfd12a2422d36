/*
 * Holds the process-wide generator that the collection helpers draw from by default, and the size
 * check their 32-bit draws rely on.
 */
#include "core/tools/IEnumerableExtensions.h"

#include <limits>
#include <stdexcept>

#include "core/tools/LazyRandom.h"

namespace Orvanta::Core::Tools::Extensions {
namespace {

LazyRandom& SharedRandom() {
    // Constructed on the first call, so code running during static initialisation elsewhere still
    // finds it ready.
    static LazyRandom random;
    return random;
}

}  // namespace

void IEnumerableExtensions::SetSeed(std::int32_t seed) {
    SharedRandom().SetSeed(seed);
}

std::int32_t IEnumerableExtensions::IntRandom(std::int32_t min, std::int32_t max) {
    return Tools::IntRandom(SharedRandom().Source(), min, max);
}

engine::IRandomSource& IEnumerableExtensions::Random() {
    return SharedRandom().Source();
}

namespace detail {

std::int32_t CountOf(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("A collection of more than 2^31 - 1 elements cannot be drawn from");
    return static_cast<std::int32_t>(size);
}

}  // namespace detail
}  // namespace Orvanta::Core::Tools::Extensions
