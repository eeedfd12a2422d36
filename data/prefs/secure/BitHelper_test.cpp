#include "data/prefs/secure/BitHelper.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>

#include "data/prefs/secure/FastRandom.h"

namespace Orvanta::Core::Tools::SecurePlayerPrefs {
namespace {

TEST(FastRandomTest, ASeedGivesAFixedSequenceOfNonNegativeNumbers) {
    // The sequence is part of the stored form of protected preferences.
    FastRandom random(1);
    EXPECT_EQ(random.GetNextInt(), 221124914);
    EXPECT_EQ(random.GetNextInt(), 1255952399);
    EXPECT_EQ(random.GetNextInt(), 1151145330);
    random.SetSeed(1);
    EXPECT_EQ(random.GetNextInt(), 221124914);

    FastRandom other(-123);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_GE(other.GetNextInt(), 0);
        const float f = other.GetNextFloat();
        EXPECT_GE(f, 0.0f);
        EXPECT_LT(f, 1.0f);
    }
}

TEST(BitHelperTest, ShuffledPatternsAreFixed) {
    // Stored protected values depend on these exact results.
    EXPECT_EQ(BitHelper::ShuffleBits(0x12345678, 987654321), -1601385786);
    EXPECT_EQ(BitHelper::ShuffleBits(1, 0), 0x01000000);
    EXPECT_EQ(BitHelper::ShuffleBits(7, 123, 10), 0x804);
    EXPECT_EQ(BitHelper::ShuffleBits(-1, 5), -1);
}

TEST(BitHelperTest, UnshuffleUndoesShuffleForAnyNumberKeyAndOffset) {
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    std::mt19937 generator(7);
    std::uniform_int_distribution<std::int32_t> any(Min, Max);
    const std::int32_t edges[] = {0, 1, -1, Min, Max};
    for (int i = 0; i < 2000; ++i) {
        const std::int32_t v = i < 5 ? edges[i] : any(generator);
        const std::int32_t key = i < 5 ? edges[4 - i] : any(generator);
        const std::int32_t offset = i < 5 ? edges[i] : any(generator);
        ASSERT_EQ(BitHelper::UnshuffleBits(BitHelper::ShuffleBits(v, key, offset), key, offset), v)
            << v << " " << key << " " << offset;
        // A permutation keeps the number of set bits.
        ASSERT_EQ(std::popcount(static_cast<std::uint32_t>(BitHelper::ShuffleBits(v, key))),
                  std::popcount(static_cast<std::uint32_t>(v)));
    }
}

TEST(BitHelperTest, FloatFormsWorkOnTheBitPatternNaNsIncluded) {
    for (std::uint32_t pattern : {0x3F800000u, 0x7FA00001u, 0xFFC12345u, 0x80000000u}) {
        const float value = std::bit_cast<float>(pattern);
        const float shuffled = BitHelper::ShuffleBits(value, 4242, 3);
        EXPECT_EQ(std::bit_cast<std::int32_t>(shuffled),
                  BitHelper::ShuffleBits(std::bit_cast<std::int32_t>(value), 4242, 3));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(BitHelper::UnshuffleBits(shuffled, 4242, 3)), pattern);
    }
}

TEST(BitHelperTest, SwapBitsExchangesTwoPositionsTakenModulo32) {
    EXPECT_EQ(BitHelper::SwapBits(0b01, 0, 1), 0b10);
    EXPECT_EQ(BitHelper::SwapBits(0b11, 0, 1), 0b11);
    EXPECT_EQ(BitHelper::SwapBits(1, 0, 31), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(BitHelper::SwapBits(1, 32, 33), 2);
    EXPECT_EQ(BitHelper::SwapBits(1, 0, -1), std::numeric_limits<std::int32_t>::min());
    for (std::int32_t num : {0, 1, -1, 0x5A5A5A5A})
        EXPECT_EQ(BitHelper::SwapBits(num, 7, 7), num);
}

TEST(BitHelperTest, BinaryStringsShowTheMostSignificantBitFirst) {
    EXPECT_EQ(BitHelper::ToBinaryString(1), std::string(31, '0') + "1");
    EXPECT_EQ(BitHelper::ToBinaryString(-1), std::string(32, '1'));
    EXPECT_EQ(BitHelper::ToBinaryString(std::numeric_limits<std::int32_t>::min()),
              "1" + std::string(31, '0'));
}

}  // namespace
}  // namespace Orvanta::Core::Tools::SecurePlayerPrefs
