/*
 * Checks the content encryption from three sides: against fixed texts and key values recorded from
 * the openssl tool, against its own output, and, where the tool is installed, against a live run
 * of it. The fixed values catch a change of format that a round trip alone would miss, since
 * encryption and decryption could change together. Most tests share one pass phrase and one
 * document, and the recorded cipher text belongs to exactly that pair, so changing either constant
 * means recording it again.
 */
#include "data/crypto/AESHelper.h"

#include <gtest/gtest.h>

#include "engine/crypto/testing/OpensslTool.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "data/crypto/CryptoJsStaticHelper.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoError.h"
#include "engine/crypto/testing/Hex.h"
#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"

namespace Orvanta::Core::DataManager {
namespace {

constexpr std::string_view Passphrase = "content pass 16c";
constexpr std::string_view Document = R"({"theme":"Sommer am See","words":["Straße","Ähre"],"id":17})";
// printf '%s' DOCUMENT | openssl enc -aes-256-cbc -md md5 -salt -a -pass pass:'content pass 16c'
constexpr std::string_view DocumentByTool =
    "U2FsdGVkX190TR0gXsFMjqZXHuNm8wTx9DC1cCPTlun/d4IbKuDUF7M/NbkrWcUw\n"
    "CzzHTD5B5x3MWrS3mP9FJ/0kJ0Xkt5bACRJ0Q7Gxykw=\n";

engine::Bytes Decoded(std::string_view base64) {
    return engine::Base64Decode(base64).value();
}

// The recorded text contains line breaks, as the tool wraps its Base64, so this also holds the
// decoder to accepting them.
TEST(AESHelperTest, DecryptsADocumentMadeByTheOpensslTool) {
    EXPECT_EQ(AESHelper::DecryptAes(DocumentByTool, Passphrase), Document);
    EXPECT_EQ(CryptoJsStaticHelper::DecryptAes(DocumentByTool, Passphrase), Document);
    // The same tool, empty input.
    EXPECT_EQ(AESHelper::DecryptAes("U2UfzXLmP7/x5R/5Ww/nWX7y0MZzJ+mcUCj7npc1kRj=", Passphrase), "");
}

TEST(AESHelperTest, DerivesKeyAndIvAsTheToolDoes) {
    // openssl enc -aes-256-cbc -md md5 -S 0102030405060708 -P -pass pass:'content pass 16c'
    const auto salt = engine::FromHex("0102030405060708");
    // Key and IV are 32 + 16 = 48 bytes, which is three MD5 digests of 16: the first two form the
    // key and the third the IV. Each digest after the first also hashes the one before it, so an
    // error in chaining shows up from the second half of the key on.
    const auto expectedKey =
        engine::ArrayFromHex<32>("7EDE3DB34551466A1B5B30AF54B24082D501D8475E11124954FFB083A7CD7D14");
    const auto expectedIv = engine::ArrayFromHex<16>("40456791E6F21301EFD0623A2FD7D01A");
    for (const auto& derived : {AESHelper::DeriveKeyAndIv(engine::AsBytes(Passphrase), salt, 1),
                                CryptoJsStaticHelper::DeriveKeyAndIv(engine::AsBytes(Passphrase), salt, 1)}) {
        EXPECT_EQ(derived.key, expectedKey);
        EXPECT_EQ(derived.iv, expectedIv);
    }
}

TEST(AESHelperTest, EncryptedTextsRoundTripInTheSaltedLayout) {
    // The lengths 0, 1, 15 and 16 lie around the cipher's 16-byte block, where padding mistakes
    // show; the last text has characters of two, three and four bytes in UTF-8.
    const std::string texts[] = {"",
                                 "a",
                                 std::string(15, 'x'),
                                 std::string(16, 'y'),
                                 std::string(Document),
                                 "Ёлка — ель, İstanbul, 日本語 🌲"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::string encrypted = AESHelper::EncryptAes(text, Passphrase);
        // Only ten characters are compared because eight bytes are 64 bits and ten Base64
        // characters carry 60 of them; the eleventh already mixes in bits of the random salt.
        EXPECT_TRUE(encrypted.starts_with("U2FsdGVkX1")) << "Base64 of \"Salted__\"";
        const engine::Bytes data = Decoded(encrypted);
        EXPECT_EQ(engine::AsText(std::span(data).first(8)), "Salted__");
        // Header, salt and the text padded up to the next whole block.
        EXPECT_EQ(data.size(), 16 + (text.size() / 16 + 1) * 16);
        EXPECT_EQ(AESHelper::DecryptAes(encrypted, Passphrase), text);
    }
    // The 32 bytes of an encrypted empty text make 11 Base64 groups of 4 characters, with no line
    // break added.
    EXPECT_EQ(AESHelper::EncryptAes("", Passphrase).size(), 44u);
}

TEST(AESHelperTest, EveryEncryptionHasAFreshSalt) {
    const std::string first = AESHelper::EncryptAes(Document, Passphrase);
    const std::string second = AESHelper::EncryptAes(Document, Passphrase);
    EXPECT_NE(first, second);
    EXPECT_NE(Decoded(first), Decoded(second));
    EXPECT_EQ(AESHelper::DecryptAes(second, Passphrase), Document);
}

TEST(AESHelperTest, TheFirstEightBytesAreNotChecked) {
    engine::Bytes data = Decoded(DocumentByTool);
    // Bytes 8 to 15 hold the salt and stay as they are, so the same key and IV are derived.
    std::fill_n(data.begin(), 8, std::uint8_t{'X'});
    EXPECT_EQ(AESHelper::DecryptAes(engine::Base64Encode(data), Passphrase), Document);
}

TEST(AESHelperTest, TextThatIsNotBase64GivesTheEmptyText) {
    // The text "abc" has only characters of the Base64 alphabet, but its length is not a multiple
    // of four.
    for (std::string_view text : {R"({"theme":"plain"})", "[1,2,3]", "not base64!", "abc"})
        EXPECT_EQ(AESHelper::DecryptAes(text, Passphrase), "") << text;
}

TEST(AESHelperTest, ShortDataAWrongPassphraseAndDamageFail) {
    // Base64 of fewer than 16 bytes: "null" decodes to three, "" to none.
    EXPECT_THROW(AESHelper::DecryptAes("null", Passphrase), engine::CryptoError);
    EXPECT_THROW(AESHelper::DecryptAes("", Passphrase), engine::CryptoError);
    // These 24 characters, two of them padding, decode to 16 bytes: long enough for header and
    // salt, but with no cipher block after them.
    EXPECT_THROW(AESHelper::DecryptAes("U2UpxJYrL51cHyKmXBJtgQ==", Passphrase), engine::CryptoError);
    // The cipher text is fixed, so this outcome is the same on every run; with a fresh salt a
    // wrong key would pass the padding check now and then.
    EXPECT_THROW(AESHelper::DecryptAes(DocumentByTool, "content pass 16d"), engine::CryptoError);

    engine::Bytes damaged = Decoded(DocumentByTool);
    // The document's 80 bytes become 79, which leaves 63 bytes of cipher text, no whole number of
    // blocks.
    damaged.pop_back();
    EXPECT_THROW(AESHelper::DecryptAes(engine::Base64Encode(damaged), Passphrase), engine::CryptoError);
}

TEST(AESHelperTest, MalformedUtf8IsReplacedAndAByteOrderMarkDropped) {
    EXPECT_EQ(AESHelper::DecryptAes(AESHelper::EncryptAes("\xEF\xBB\xBF{}", Passphrase), Passphrase), "{}");
    // The literals are split before "b" because a hexadecimal escape takes every hex digit that
    // follows, and "b" is one.
    EXPECT_EQ(AESHelper::DecryptAes(AESHelper::EncryptAes("a\xFF"
                                                          "b",
                                                          Passphrase),
                                    Passphrase),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(AESHelperTest, TheOpensslToolReadsWhatThisWritesAndTheReverse) {
    if (!engine::testing::OpensslTool::IsInstalled())
        GTEST_SKIP() << "openssl is not installed";
    engine::testing::OpensslTool tool;
    const std::string text = std::string(Document) + std::string(100, '.');

    // The -A option makes the tool read Base64 on a single long line, which is how EncryptAes
    // writes it. If the tool fails, the empty optional does not equal the text, so the check fails
    // too.
    EXPECT_EQ(tool.Enc("-d -aes-256-cbc -md md5 -a -A", Passphrase, AESHelper::EncryptAes(text, Passphrase)),
              text);

    const std::optional<std::string> byTool = tool.Enc("-aes-256-cbc -md md5 -salt -a", Passphrase, text);
    ASSERT_TRUE(byTool.has_value());
    EXPECT_EQ(AESHelper::DecryptAes(*byTool, Passphrase), text);
}

}  // namespace
}  // namespace Orvanta::Core::DataManager
