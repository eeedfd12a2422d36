#include "core/tools/BitmaskHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Orvanta::Core::Tools {
namespace {

TEST(BitmaskHelperTest, GetReadsEachBitByItsWeight) {
    const std::uint32_t mask = 0x80000005u;
    EXPECT_TRUE(BitmaskHelper::Get(mask, 0));
    EXPECT_FALSE(BitmaskHelper::Get(mask, 1));
    EXPECT_TRUE(BitmaskHelper::Get(mask, 2));
    EXPECT_TRUE(BitmaskHelper::Get(mask, 31));
    EXPECT_FALSE(BitmaskHelper::Get(mask, 30));
}

TEST(BitmaskHelperTest, SetChangesOnlyItsBit) {
    EXPECT_EQ(BitmaskHelper::Set(0u, 31, true), 0x80000000u);
    EXPECT_EQ(BitmaskHelper::Set(0xFFu, 3, false), 0xF7u);
    EXPECT_EQ(BitmaskHelper::Set(0xF7u, 3, false), 0xF7u);
    std::uint32_t mask = 0x10u;
    BitmaskHelper::SetInPlace(mask, 0, true);
    BitmaskHelper::SetInPlace(mask, 4, false);
    EXPECT_EQ(mask, 0x1u);
}

TEST(BitmaskHelperTest, IndexesOutsideTheMaskThrowNamingTheParameter) {
    std::uint32_t mask = 0x3u;
    for (int index : {-1, 32, 1000}) {
        try {
            BitmaskHelper::SetInPlace(mask, index, true);
            ADD_FAILURE() << "no error for index " << index;
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("bitIndex"), std::string::npos);
        }
        EXPECT_THROW(BitmaskHelper::Get(mask, index), std::out_of_range);
        EXPECT_THROW(BitmaskHelper::Set(mask, index, false), std::out_of_range);
    }
    EXPECT_EQ(mask, 0x3u);
}

}  // namespace
}  // namespace Orvanta::Core::Tools
