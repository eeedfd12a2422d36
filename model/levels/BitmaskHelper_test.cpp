/*
 * Tries the mask helper on both edges of its index range, on setting as well as clearing, and on
 * indexes it must refuse.
 */
#include "model/levels/BitmaskHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Client::Protobuf::BitmaskHelper;

TEST(BitmaskHelper, GetsAndSetsSingleBits) {
    // Bit 31 is the highest valid index, and the mask is unsigned, so the result stays positive.
    EXPECT_EQ(BitmaskHelper::Set(0, 31, true), 0x80000000u);
    // Clearing bit 1 takes 2 from 11 and leaves 9; the other bits keep their values.
    EXPECT_EQ(BitmaskHelper::Set(0b1011, 1, false), 0b1001u);
    EXPECT_TRUE(BitmaskHelper::Get(0b1000, 3));
    EXPECT_FALSE(BitmaskHelper::Get(0b1000, 2));

    uint32_t mask = 0b0001;
    BitmaskHelper::SetInPlace(mask, 4, true);
    EXPECT_EQ(mask, 0b10001u);
    BitmaskHelper::SetInPlace(mask, 0, false);
    EXPECT_EQ(mask, 0b10000u);
}

TEST(BitmaskHelper, IndexesOutsideTheMaskFailNamingBitIndexAndChangeNothing) {
    // 32 is the first index past the top bit; -1 becomes a huge unsigned number in the check.
    for (const int index : {32, -1, 100}) {
        SCOPED_TRACE(index);
        uint32_t mask = 5;
        try {
            BitmaskHelper::SetInPlace(mask, index, true);
            FAIL() << "no error";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("bitIndex"), std::string::npos);
        }
        EXPECT_EQ(mask, 5u);
        EXPECT_THROW(BitmaskHelper::Get(mask, index), std::out_of_range);
    }
}

}  // namespace
