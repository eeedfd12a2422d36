#pragma once

#include <cstdint>

namespace Client::Protobuf {

// Bits of a 32-bit mask, bit 0 the least significant. An index outside 0 to 31 throws std::out_of_range
// naming "bitIndex" and leaves the mask unchanged.
class BitmaskHelper {
  public:
    static bool Get(uint32_t bitmask, int32_t bitIndex);
    // Returns the mask with the bit set or cleared.
    static uint32_t Set(uint32_t bitmask, int32_t bitIndex, bool value);
    // Sets or clears the bit in place. (A separate name: an overload on the reference would be ambiguous.)
    static void SetInPlace(uint32_t& bitmask, int32_t bitIndex, bool value);
};

}  // namespace Client::Protobuf
