/*
 * Tests the theme pass phrase from its default, through replacement by JSON and Configure, to its
 * absence from logs and error messages. The configuration is static state of AESHelper, shared by
 * all tests in the process, so every test here runs on a fixture that saves and restores it.
 */
#include "data/crypto/ContentCryptoConfig.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/crypto/AESHelper.h"
#include "engine/crypto/CryptoError.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace Orvanta::Core::DataManager {
namespace {

// Puts the configuration back as it was when the test ends.
class ThemeConfigTest : public ::testing::Test {
  protected:
    ~ThemeConfigTest() override { AESHelper::Configure(_saved); }

  private:
    // Read while the fixture is constructed, before the test body can call Configure.
    ContentCryptoConfig _saved = AESHelper::Config();
};

TEST_F(ThemeConfigTest, TheDefaultPassphraseIsSixteenPrintableCharacters) {
    // Binding a reference to a member of the temporary keeps the whole temporary alive to the end
    // of the test.
    const std::string& passphrase = ContentCryptoConfig{}.ThemePassphrase;
    EXPECT_EQ(passphrase.size(), 16u);
    EXPECT_TRUE(std::ranges::all_of(passphrase, [](char c) { return c >= 0x20 && c < 0x7F; }));
    EXPECT_EQ(AESHelper::Config().ThemePassphrase, passphrase);
}

TEST_F(ThemeConfigTest, ThemesUseTheConfiguredPassphrase) {
    const std::string theme = R"({"theme":"Sommer"})";
    // Has to be encrypted before Configure below, so that it carries the default pass phrase and
    // can serve as the wrongly keyed input later.
    const std::string byDefault = AESHelper::EncryptTheme(theme);
    EXPECT_EQ(AESHelper::DecryptAes(byDefault, ContentCryptoConfig::DefaultThemePassphrase), theme);

    ContentCryptoConfig config;
    engine::json::FromJsonOverwrite(R"({"ThemePassphrase":"deployment 16 ch"})", config);
    AESHelper::Configure(config);
    const std::string configured = AESHelper::EncryptTheme(theme);
    EXPECT_EQ(AESHelper::DecryptAes(configured, "deployment 16 ch"), theme);
    EXPECT_EQ(AESHelper::DecryptTheme(configured), theme);
    // A wrong key fails the padding check, except about once in 256 salts, when it gives other bytes instead.
    std::string wronglyKeyed;
    // Both outcomes are accepted, since the salt is random: an exception leaves the string empty,
    // and a chance pass of the padding check fills it with other bytes.
    try {
        wronglyKeyed = AESHelper::DecryptTheme(byDefault);
    } catch (const engine::CryptoError&) {
    }
    EXPECT_NE(wronglyKeyed, theme);
}

TEST_F(ThemeConfigTest, AnAssetWithoutThePassphraseKeepsTheDefault) {
    ContentCryptoConfig config;
    // A name that is not among the record's fields is ignored, and a field missing from the JSON
    // keeps its value.
    engine::json::FromJsonOverwrite(R"({"Other":1})", config);
    EXPECT_EQ(config.ThemePassphrase, ContentCryptoConfig::DefaultThemePassphrase);
}

TEST_F(ThemeConfigTest, ThePassphraseIsNeverLoggedNorInErrors) {
    AESHelper::Configure(ContentCryptoConfig{"secret-pass-1234"});
    engine::ScopedLogCapture log;
    const std::string encrypted = AESHelper::EncryptTheme("{}");
    EXPECT_EQ(AESHelper::DecryptTheme(encrypted), "{}");
    EXPECT_EQ(AESHelper::DecryptTheme("{}"), "");
    // The first decodes to 3 bytes and the second to 16 with no cipher block, so both throw
    // whatever the pass phrase is.
    for (std::string_view bad : {"null", "U2FsdGVkX19hYmNkZWZnaA=="}) {
        try {
            AESHelper::DecryptTheme(bad);
            ADD_FAILURE() << "no error for " << bad;
        } catch (const engine::CryptoError& error) {
            EXPECT_EQ(std::string(error.what()).find("secret-pass-1234"), std::string::npos);
        }
    }
    // Stricter than a search for the pass phrase: none of the calls above may log anything at all.
    EXPECT_TRUE(log->Entries().empty());
}

}  // namespace
}  // namespace Orvanta::Core::DataManager
