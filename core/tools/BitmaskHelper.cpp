#include "core/tools/BitmaskHelper.h"

#include <stdexcept>
#include <string>

namespace Orvanta::Core::Tools {
namespace {

std::uint32_t Bit(std::int32_t bitIndex) {
    if (bitIndex < 0 || bitIndex > 31) {
        throw std::out_of_range("bitIndex: " + std::to_string(bitIndex) + " is outside 0 to 31");
    }
    return std::uint32_t{1} << bitIndex;
}

}  // namespace

bool BitmaskHelper::Get(std::uint32_t bitmask, std::int32_t bitIndex) {
    return (bitmask & Bit(bitIndex)) != 0;
}

std::uint32_t BitmaskHelper::Set(std::uint32_t bitmask, std::int32_t bitIndex, bool value) {
    const std::uint32_t bit = Bit(bitIndex);
    return value ? bitmask | bit : bitmask & ~bit;
}

void BitmaskHelper::SetInPlace(std::uint32_t& bitmask, std::int32_t bitIndex, bool value) {
    bitmask = Set(bitmask, bitIndex, value);
}

}  // namespace Orvanta::Core::Tools
