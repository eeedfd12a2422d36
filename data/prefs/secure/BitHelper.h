#pragma once

#include <cstdint>
#include <string>

namespace Orvanta::Core::Tools::SecurePlayerPrefs {

// Key-driven permutations of the 32 bits of a number, used to keep protected preferences out of plain sight.
// The permutation for a key is fixed (FastRandom seeded with the key), so UnshuffleBits with the same key and
// offset undoes ShuffleBits. Each call uses a generator of its own, so calls may come from any thread.
class BitHelper {
  public:
    static constexpr std::int32_t IntSize = 32;

    // (num + offset) with its bits exchanged pairwise: position i with the i-th draw of the key's generator,
    // modulo 32, for i from 0 to 31.
    static std::int32_t ShuffleBits(std::int32_t num, std::int32_t key, std::int32_t offset = 0);
    static std::int32_t UnshuffleBits(std::int32_t num, std::int32_t key, std::int32_t offset = 0);
    // The same, on the 32-bit pattern of a float.
    static float ShuffleBits(float num, std::int32_t key, std::int32_t offset = 0);
    static float UnshuffleBits(float num, std::int32_t key, std::int32_t offset = 0);

    // num with its bits at the two positions (taken modulo 32) exchanged.
    static std::int32_t SwapBits(std::int32_t num, std::int32_t indexA, std::int32_t indexB);
    // The 32 bits as "0" and "1", most significant first.
    static std::string ToBinaryString(std::int32_t value);
};

}  // namespace Orvanta::Core::Tools::SecurePlayerPrefs
