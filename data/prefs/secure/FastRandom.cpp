#include "data/prefs/secure/FastRandom.h"

#include <chrono>

namespace Orvanta::Core::Tools::SecurePlayerPrefs {
namespace {

// The seeding constants: the multiplier of the classic 32-bit linear congruential generator and the start
// values of Marsaglia's xorshift paper.
constexpr std::uint32_t SeedMultiplier = 69069;
constexpr std::uint32_t StartY = 362436069;
constexpr std::uint32_t StartZ = 521288629;
constexpr std::uint32_t StartW = 88675123;

}  // namespace

FastRandom::FastRandom() {
    const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    SetSeed(static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks.count())));
}

void FastRandom::SetSeed(std::int32_t seed) {
    _x = static_cast<std::uint32_t>(seed) * SeedMultiplier;
    _y = StartY;
    _z = StartZ;
    _w = StartW;
}

std::int32_t FastRandom::GetNextInt() {
    const std::uint32_t t = _x ^ (_x << 11);
    _x = _y;
    _y = _z;
    _z = _w;
    _w = _w ^ (_w >> 19) ^ t ^ (t >> 8);
    return static_cast<std::int32_t>(_w & 0x7FFFFFFFu);
}

}  // namespace Orvanta::Core::Tools::SecurePlayerPrefs
