#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Orvanta::Core::Tools::Extensions {

// The arithmetic of the integer preference counters. Sums and integer products wrap around on 32 bits.
inline std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

inline std::int32_t WrappingMultiply(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// The product computed in 32-bit floating point and truncated toward zero; a product beyond the 32-bit range
// gives the nearest end of it, and NaN gives 0.
inline std::int32_t TruncatedProduct(std::int32_t value, float mult) {
    const float product = static_cast<float>(value) * mult;
    if (std::isnan(product))
        return 0;
    if (product >= 2147483648.0f)
        return std::numeric_limits<std::int32_t>::max();
    if (product < -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(product);
}

}  // namespace Orvanta::Core::Tools::Extensions
