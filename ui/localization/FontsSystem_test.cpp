/*
 * Tests the choice of a fallback font against real files of the machine and against a replaced
 * file list. The fixture ships two game fonts and a configuration naming them, so that each
 * fallback can be counted on both. The last test goes through LocalizationManager to show what a
 * missing font does to the current language.
 */
#include "ui/localization/FontsSystem.h"

#include <gtest/gtest.h>

#include "engine/platform/SystemFonts.h"
#include "engine/resources/Resources.h"
#include "ui/localization/AppLocalization.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/testing/LocalizationFixture.h"

namespace Orvanta::Localizations {
namespace {

using Language = SystemLanguageOrvanta;

// Loads the fonts configuration and the game fonts it names from a test's packaged resources.
class FontsSystemTest : public testing::LocalizationFixture {
  protected:
    // The loader of the configuration loads the game fonts by name, so both asset types and both
    // fonts have to be in place before Load is called.
    FontsSystemTest() {
        FontAsset::RegisterAssetType();
        FontsSystem::RegisterAssetType();
        ShipResource("Regular SDF.asset", R"({"$type": "FontAsset", "Family": "Noto Sans"})");
        ShipResource("Heavy SDF.asset",
                     R"({"$type": "FontAsset", "Family": "DejaVu Sans", "Style": "Bold"})");
    }
    // Drops the list a test may have set, so that it does not carry over to the next one.
    ~FontsSystemTest() override { engine::platform::SetFontFileList({}); }

    // The extra members are pasted in just before the closing brace, so a non-empty string has to
    // begin with a comma.
    std::shared_ptr<FontsSystem> Load(const std::string& members = "") {
        ShipResource(
            "FontsSystemConfig.asset",
            R"({"$type": "FontsSystem", "_fontAssets": ["Regular SDF", "Heavy SDF"])" + members + "}");
        return engine::Resources::Load<FontsSystem>("FontsSystemConfig");
    }
};

// Needs a machine with a NotoSansCJK file and none matching the fragments listed ahead of it. The
// second and third calls find that file among the generated ones and return early, which leaves
// one fallback on each game font.
TEST_F(FontsSystemTest, AJapaneseFallbackIsMadeFromTheMachinesCjkFontOnceHoweverOftenItIsSet) {
    auto fonts = Load();
    ASSERT_EQ(fonts->FontAssets().size(), 2u);
    EXPECT_FALSE(fonts->IsReady());
    fonts->SetLanguage(Language::Japanese);
    fonts->SetLanguage(Language::Japanese);
    fonts->SetLanguage(Language::ChineseSimplified);  // the same file
    EXPECT_TRUE(fonts->IsReady());
    ASSERT_EQ(fonts->GeneratedOSFonts().size(), 1u);
    EXPECT_NE(fonts->GeneratedOSFonts()[0].find("NotoSansCJK"), std::string::npos);
    for (const auto& asset : fonts->FontAssets()) {
        ASSERT_EQ(asset->GetFont()->FallbackFonts().size(), 1u);
        EXPECT_EQ(asset->GetFont()->FallbackFonts()[0]->Name(), fonts->GeneratedOSFonts()[0]);
    }
}

// Uses a bare system without a configuration: the built-in entries and a cleared _isLoadAllFonts
// are enough to decide that no font is needed.
TEST_F(FontsSystemTest, TheOfferedLanguagesNeedNoFallback) {
    for (Language language : AppLocalization::SUPPORT_LANGUAGES) {
        auto fonts = std::make_shared<FontsSystem>();
        fonts->SetLanguage(language);
        EXPECT_TRUE(fonts->IsReady()) << static_cast<int>(language);
        EXPECT_TRUE(fonts->GeneratedOSFonts().empty());
    }
}

// German has no entry, so the default fragments are used; the first matches nothing and is
// skipped, the second finds the file.
TEST_F(FontsSystemTest, WithEveryLanguageLoadingFontsTheDefaultFragmentsServeThoseWithoutAnEntry) {
    auto fonts = Load(R"(, "_isLoadAllFonts": true, "_defaultFonts": ["NoSuchFont", "DejaVuSans.ttf"])");
    fonts->SetLanguage(Language::German);
    EXPECT_TRUE(fonts->IsReady());
    ASSERT_EQ(fonts->GeneratedOSFonts().size(), 1u);
    EXPECT_TRUE(fonts->GeneratedOSFonts()[0].ends_with("/DejaVuSans.ttf"));
}

TEST_F(FontsSystemTest, WhenNoFontMatchesTheManagerFallsBackToEnglish) {
    // The one listed path contains none of the Korean or Japanese fragments, so no font is
    // generated and IsReady stays false.
    engine::platform::SetFontFileList([] { return std::vector<std::string>{"/nowhere/Other.ttf"}; });
    auto fonts = Load();
    fonts->SetLanguage(Language::Korean);
    EXPECT_FALSE(fonts->IsReady());

    ShipTable("en", {{"k", "English"}});
    ShipTable("ja", {{"k", "日本語"}});
    EXPECT_TRUE(InitializeAndWait(Language::Japanese));
    // Initialize does not await the fonts configuration, so the test steps on until it has
    // arrived; only then has the language gone back to English, although the Japanese table was
    // loaded.
    StepUntil([] { return LocalizationManager::LoadedFontsSystem() != nullptr; });
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), Language::English);
    EXPECT_EQ(LocalizationManager::TranslateKey("k", false), "English");
}

}  // namespace
}  // namespace Orvanta::Localizations
