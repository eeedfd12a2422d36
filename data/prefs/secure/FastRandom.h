#pragma once

#include <cstdint>

namespace Orvanta::Core::Tools::SecurePlayerPrefs {

// Marsaglia's xorshift128 generator. SetSeed puts it in a state that depends on the seed alone, so the
// numbers that follow are a fixed function of the seed; BitHelper's shuffles rely on that, and so the
// seeding constants are part of the stored form of protected preferences and must never change.
class FastRandom {
  public:
    static constexpr float REAL_UNIT_INT = 1.0f / 2147483648.0f;

    // Seeded from the millisecond tick count.
    FastRandom();
    explicit FastRandom(std::int32_t seed) { SetSeed(seed); }

    void SetSeed(std::int32_t seed);
    // A non-negative 31-bit number.
    std::int32_t GetNextInt();
    // A number in [0, 1).
    float GetNextFloat() { return static_cast<float>(GetNextInt()) * REAL_UNIT_INT; }

  private:
    std::uint32_t _x = 0;
    std::uint32_t _y = 0;
    std::uint32_t _z = 0;
    std::uint32_t _w = 0;
};

}  // namespace Orvanta::Core::Tools::SecurePlayerPrefs
