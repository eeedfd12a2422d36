/*
 * Compares Md5Hex with well-known MD5 digests of fixed texts, which pins digit order and lowercase
 * as well as the hash.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Md5.h"

namespace engine {
namespace {

TEST(Md5Test, KnownDigests) {
    EXPECT_EQ(Md5Hex(AsBytes("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex(AsBytes("The quick brown fox jumps over the lazy dog")),
              "9e107d9d372bb6826bd81d3542a419d6");
}

}  // namespace
}  // namespace engine
