#pragma once

#include <cstdint>

namespace Orvanta::Core::Tools {

// Bits of a 32-bit mask; bit i has the weight 2^i. An index outside 0 to 31 throws std::out_of_range naming
// "bitIndex", and the mask is left as it was.
class BitmaskHelper {
  public:
    static bool Get(std::uint32_t bitmask, std::int32_t bitIndex);
    // The mask with the bit set (value true) or cleared (false), the other bits unchanged.
    static std::uint32_t Set(std::uint32_t bitmask, std::int32_t bitIndex, bool value);
    // The same on the caller's mask.
    static void SetInPlace(std::uint32_t& bitmask, std::int32_t bitIndex, bool value);
};

}  // namespace Orvanta::Core::Tools
