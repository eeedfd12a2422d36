/*
 * Reads and changes single bits of a 32-bit mask, bit 0 being the lowest. Get and Set check the
 * index before shifting, because shifting a 32-bit value by 32 or more, or by a negative amount,
 * is undefined.
 */
#include "model/levels/BitmaskHelper.h"

#include <stdexcept>
#include <string>

namespace Client::Protobuf {

namespace {

// Compared as unsigned, so negative indexes fail as well.
void CheckIndex(int32_t bitIndex) {
    if (static_cast<uint32_t>(bitIndex) >= 32u) {
        throw std::out_of_range("bitIndex must be between 0 and 31, was " + std::to_string(bitIndex));
    }
}

}  // namespace

bool BitmaskHelper::Get(uint32_t bitmask, int32_t bitIndex) {
    CheckIndex(bitIndex);
    return (bitmask >> bitIndex & 1u) != 0;
}

uint32_t BitmaskHelper::Set(uint32_t bitmask, int32_t bitIndex, bool value) {
    CheckIndex(bitIndex);
    const uint32_t bit = 1u << bitIndex;
    return value ? bitmask | bit : bitmask & ~bit;
}

// Set throws before the assignment, so a bad index leaves the caller's mask as it was.
void BitmaskHelper::SetInPlace(uint32_t& bitmask, int32_t bitIndex, bool value) {
    bitmask = Set(bitmask, bitIndex, value);
}

}  // namespace Client::Protobuf
