/*
 * Checks that the key derivation, AES-256-CBC and Base64 code together read and write the format
 * of the openssl enc tool. One test decrypts a fixed text, so it needs no installed tool; the
 * other sends data both ways through the real one and is skipped without it. The two helpers are
 * mirror images: key and IV are derived from pass phrase and salt, and only the salt travels with
 * the cipher text.
 */
#include <gtest/gtest.h>

#include "engine/crypto/testing/OpensslTool.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include <unistd.h>

#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoError.h"
#include "engine/crypto/KeyDerivation.h"
#include "engine/crypto/RandomBytes.h"

namespace engine {
namespace {

constexpr std::string_view PassPhrase = "test pass phrase";
constexpr std::string_view SaltedMagic = "Salted__";

// The salted layout of the openssl enc tool: "Salted__", 8 salt bytes, cipher text.
std::string DecryptSalted(std::string_view base64, std::string_view passphrase) {
    // The tool's output may hold line breaks, so the decoder has to accept them.
    const auto data = Base64Decode(base64);
    EXPECT_TRUE(data.has_value());
    EXPECT_GE(data->size(), 16u);
    const std::span<const std::uint8_t> bytes(*data);
    // Bytes 0 to 7 are the magic, 8 to 15 the salt; the cipher text starts at 16.
    const AesKeyAndIv derived = DeriveKeyAndIv(AsBytes(passphrase), bytes.subspan(8, 8));
    return AsText(DecryptAes256Cbc(bytes.subspan(16), derived.key, derived.iv));
}

std::string EncryptSalted(std::string_view plain, std::string_view passphrase) {
    // A fresh salt for each call gives a different key and IV even for the same pass phrase and
    // text.
    const Bytes salt = RandomBytes(8);
    const AesKeyAndIv derived = DeriveKeyAndIv(AsBytes(passphrase), salt);
    Bytes data(SaltedMagic.begin(), SaltedMagic.end());
    data.insert(data.end(), salt.begin(), salt.end());
    const Bytes cipher = EncryptAes256Cbc(AsBytes(plain), derived.key, derived.iv);
    data.insert(data.end(), cipher.begin(), cipher.end());
    return Base64Encode(data);
}

TEST(OpensslInteropTest, DecryptsAFixedVectorMadeByTheTool) {
    // printf '%s' PLAIN | openssl enc -aes-256-cbc -md md5 -salt -pass pass:'test pass phrase' -a
    const std::string encrypted =
        "U2FsdGVkX1+jv7GQzBGdqms6UTTK+CipgXPkyLzf8ESqT+8bwJlQoIftDjcWIy4X\n"
        "hSTypGARVCda6KVcV3tcsNSvqEK3/gio+t+vJTTfIwR3jOlrKtK+3bwA4MN12vvR\n";
    // The 128 Base64 digits give 96 bytes: 16 of header and 80 of cipher text, which is the 71
    // UTF-8 bytes of this text padded to whole 16-byte blocks.
    EXPECT_EQ(DecryptSalted(encrypted, PassPhrase),
              R"({"name":"Çay ve şeker","levels":[1,2,3],"fact":"Ёлка — ель"})");
    EXPECT_THROW(DecryptSalted(encrypted, "another pass phrase"), CryptoError);
}

TEST(OpensslInteropTest, TheToolAndThesePrimitivesReadEachOther) {
    const std::string plain = R"({"theme":"Çay","words":["İ","ı"]})" + std::string(100, '.');
    if (!testing::OpensslTool::IsInstalled())
        GTEST_SKIP() << "openssl is not installed";
    testing::OpensslTool tool;
    // An empty result from a failed run never equals the text, so this also checks that the tool
    // succeeded. The -A option makes it read the Base64 as one line.
    EXPECT_EQ(tool.Enc("-d -aes-256-cbc -md md5 -a -A", PassPhrase, EncryptSalted(plain, PassPhrase)), plain);

    const auto encryptedByTool = tool.Enc("-aes-256-cbc -md md5 -salt -a", PassPhrase, plain);
    ASSERT_TRUE(encryptedByTool.has_value());
    // The 136 bytes of text become 160 with padding and header, so 216 Base64 digits, which the
    // tool breaks after every 64.
    EXPECT_NE(encryptedByTool->find('\n'),
              encryptedByTool->size() - 1);  // long enough to be broken into lines
    EXPECT_EQ(DecryptSalted(*encryptedByTool, PassPhrase), plain);
}

}  // namespace
}  // namespace engine
