#include "core/tools/MathExtensions.h"

#include <string>

#include "core/tools/LazyRandom.h"
#include "engine/errors/Errors.h"

namespace Orvanta::Core::Tools::Extensions {
namespace {

// Draws from [min, min + count) for a count of numbers left to choose from.
std::int32_t DrawAmong(engine::IRandomSource& source, std::int32_t min, std::int64_t count) {
    if (count <= 0) {
        throw engine::InvalidOperationError("GetRandomNumber: no number of the range is left to draw");
    }
    return Tools::IntRandom(source, min, static_cast<std::int32_t>(min + count));
}

}  // namespace

engine::IRandomSource& MathExtensions::Random() {
    static LazyRandom random;
    return random.Source();
}

std::int32_t MathExtensions::IntRandom(std::int32_t minInclusive, std::int32_t maxExclusive,
                                       engine::IRandomSource& source) {
    return Tools::IntRandom(source, minInclusive, maxExclusive);
}

std::int32_t MathExtensions::GetRandomNumber(std::int32_t minInclusive, std::int32_t maxExclusive,
                                             std::span<const std::int32_t> sortedExceptNumbers,
                                             engine::IRandomSource& source) {
    const std::int64_t count = static_cast<std::int64_t>(maxExclusive) - minInclusive -
                               static_cast<std::int64_t>(sortedExceptNumbers.size());
    std::int32_t number = DrawAmong(source, minInclusive, count);
    for (std::int32_t excluded : sortedExceptNumbers) {
        if (number >= excluded)
            ++number;
    }
    return number;
}

std::int32_t MathExtensions::GetRandomNumber(std::int32_t minInclusive, std::int32_t maxExclusive,
                                             std::int32_t exceptNumber, engine::IRandomSource& source) {
    const bool inRange = minInclusive <= exceptNumber && exceptNumber < maxExclusive;
    const std::int64_t count = static_cast<std::int64_t>(maxExclusive) - minInclusive - (inRange ? 1 : 0);
    std::int32_t number = DrawAmong(source, minInclusive, count);
    if (inRange && number >= exceptNumber)
        ++number;
    return number;
}

}  // namespace Orvanta::Core::Tools::Extensions
