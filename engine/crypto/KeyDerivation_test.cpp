/*
 * Compares the derivation with fixed expected values and with a version rebuilt from plain MD5
 * calls, then checks that bad arguments are refused.
 */
#include <gtest/gtest.h>

#include "engine/crypto/KeyDerivation.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/testing/Hex.h"
#include "engine/errors/Errors.h"

namespace engine {
namespace {

TEST(KeyDerivationTest, MatchesTheOpensslTool) {
    // openssl enc -aes-256-cbc -md md5 -S 0102030405060708 -pass pass:secret -P, and the same with -nosalt.
    const AesKeyAndIv salted = DeriveKeyAndIv(AsBytes("secret"), FromHex("0102030405060708"));
    EXPECT_EQ(salted.key,
              ArrayFromHex<32>("C9E5A1BD216DBE1317E230CEF48F38EE7F0E17AD64022144BCCEC4A1AA2879AB"));
    EXPECT_EQ(salted.iv, ArrayFromHex<16>("E24B32BBBC4EF02ECBCB6576523AD893"));
    const AesKeyAndIv unsalted = DeriveKeyAndIv(AsBytes("secret"), {});
    // With one iteration and no salt, the first 16 bytes of the key are simply the MD5 of the pass
    // phrase.
    EXPECT_EQ(unsalted.key,
              ArrayFromHex<32>("5EBE2294ECD0E0F08EAB7690D2A6EE6926AE5CC854E36B6BDFCA366848DEA6BB"));
    EXPECT_EQ(unsalted.iv, ArrayFromHex<16>("E8C80B4B831FBB64B0D5C6C8499E541A"));
}

TEST(KeyDerivationTest, IteratesMd5OnEachBlock) {
    const Bytes salt = FromHex("0102030405060708");
    const std::string pass = "secret";
    // Two iterations mean hashing the block's input and then hashing that digest once more.
    auto twice = [](const Bytes& input) {
        const Md5Digest once = Md5(input);
        return Md5(once);
    };
    Bytes input(pass.begin(), pass.end());
    input.insert(input.end(), salt.begin(), salt.end());
    Bytes stream;
    Md5Digest block = twice(input);
    stream.insert(stream.end(), block.begin(), block.end());
    // Each digest gives 16 bytes, so three blocks make the 48 needed: 32 for the key and 16 for
    // the IV.
    while (stream.size() < 48) {
        // Each further block hashes the previous digest followed by the same phrase and salt.
        Bytes next(block.begin(), block.end());
        next.insert(next.end(), input.begin(), input.end());
        block = twice(next);
        stream.insert(stream.end(), block.begin(), block.end());
    }
    const AesKeyAndIv derived = DeriveKeyAndIv(AsBytes(pass), salt, 2);
    EXPECT_TRUE(std::equal(derived.key.begin(), derived.key.end(), stream.begin()));
    // The IV continues the stream right after the key's 32 bytes.
    EXPECT_TRUE(std::equal(derived.iv.begin(), derived.iv.end(), stream.begin() + 32));
    // A two-byte salt and a count of zero are both rejected before OpenSSL is called.
    EXPECT_THROW(DeriveKeyAndIv(AsBytes(pass), FromHex("0102"), 1), ArgumentError);
    EXPECT_THROW(DeriveKeyAndIv(AsBytes(pass), salt, 0), ArgumentError);
}

}  // namespace
}  // namespace engine
