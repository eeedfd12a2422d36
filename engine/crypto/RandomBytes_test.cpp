/*
 * Checks the length of random results, zero included, and that two draws of 32 bytes differ; equal
 * ones would be a 1 in 2^256 chance.
 */
#include <gtest/gtest.h>

#include "engine/crypto/RandomBytes.h"

namespace engine {
namespace {

TEST(RandomBytesTest, GivesFreshBytesOfTheAskedLength) {
    EXPECT_TRUE(RandomBytes(0).empty());
    const Bytes first = RandomBytes(32);
    EXPECT_EQ(first.size(), 32u);
    EXPECT_NE(first, RandomBytes(32));
}

}  // namespace
}  // namespace engine
