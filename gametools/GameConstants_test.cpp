/*
 * Checks the support addresses before and after a setting is applied, and the length and shape of
 * the ambient fade. The addresses are state shared by the whole process, so the first test puts
 * the defaults back before it ends.
 */
#include "gametools/GameConstants.h"

#include <gtest/gtest.h>

#include "engine/json/JsonRecord.h"

namespace Client::GameConstants {
namespace {

TEST(GameConstantsTest, SupportLinksAreSecurePagesUntilASettingReplacesThem) {
    EXPECT_TRUE(PrivacyUrl().starts_with("https://"));
    EXPECT_TRUE(PrivacyUrl().ends_with("/privacy/"));
    EXPECT_TRUE(TermsUrl().starts_with("https://"));
    EXPECT_TRUE(TermsUrl().ends_with("/terms/"));
    // Copied, because the accessor returns a reference and the text behind it is replaced below.
    const std::string mail = SupportMail();

    Configure({"https://example.org/privacy/", "", "help@example.org"});
    EXPECT_EQ(PrivacyUrl(), "https://example.org/privacy/");
    EXPECT_TRUE(TermsUrl().ends_with("/terms/")) << "an empty address keeps the default";
    EXPECT_EQ(SupportMail(), "help@example.org");
    Configure({SupportLinksConfig{}});
    EXPECT_EQ(SupportMail(), mail);
}

TEST(GameConstantsTest, AmbientFadeEasesInAndOutOverItsDuration) {
    EXPECT_FLOAT_EQ(Audio::AmbientFadeParams.Duration, 0.4f);
    EXPECT_FLOAT_EQ(Audio::EaseInOut.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(Audio::EaseInOut.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Audio::EaseInOut.Evaluate(1), 1);
    // The three points above also lie on a straight line, so this one tells the eased curve from a
    // linear one.
    EXPECT_LT(Audio::EaseInOut.Evaluate(0.1f), 0.1f) << "it starts slower than a straight line";
}

}  // namespace
}  // namespace Client::GameConstants
