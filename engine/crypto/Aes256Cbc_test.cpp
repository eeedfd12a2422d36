/*
 * Checks the cipher against a known vector, round trips, empty input and inputs that must fail.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/CryptoError.h"
#include "engine/crypto/KeyDerivation.h"
#include "engine/crypto/testing/Hex.h"

namespace engine {
namespace {

TEST(AesTest, MatchesTheStandardVectorAndRoundTrips) {
    // NIST SP 800-38A, F.2.5: the first block; PKCS#7 then adds a block of padding.
    const auto key = ArrayFromHex<32>("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const auto iv = ArrayFromHex<16>("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    const Bytes cipher = EncryptAes256Cbc(plain, key, iv);
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 16), FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
    EXPECT_EQ(DecryptAes256Cbc(cipher, key, iv), plain);
    // Empty input still yields one whole block of padding, which decrypts back to nothing.
    EXPECT_EQ(EncryptAes256Cbc({}, key, iv).size(), 16u);
    EXPECT_TRUE(DecryptAes256Cbc(EncryptAes256Cbc({}, key, iv), key, iv).empty());
}

TEST(AesTest, WrongKeyOrDamagedCipherTextThrows) {
    const AesKeyAndIv right = DeriveKeyAndIv(AsBytes("right"), {});
    const AesKeyAndIv wrong = DeriveKeyAndIv(AsBytes("wrong"), {});
    const Bytes cipher = EncryptAes256Cbc(AsBytes("some plain text"), right.key, right.iv);
    // A wrong key can by chance leave padding that looks valid, so only fixed inputs make this
    // repeatable: the same phrases give the same outcome on each run.
    EXPECT_THROW(DecryptAes256Cbc(cipher, wrong.key, wrong.iv), CryptoError);
    // Fifteen bytes are not a whole block, so the final step fails even with the right key.
    EXPECT_THROW(DecryptAes256Cbc(std::span(cipher).first(15), right.key, right.iv), CryptoError);
}

}  // namespace
}  // namespace engine
