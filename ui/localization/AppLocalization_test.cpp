/*
 * Checks how the stored choice, the device's language and the offered list together decide the
 * game language, and how codes and keyboard names follow from it. The tests steer the result
 * through two inputs, the fake device's language and the "lang" preference. AppLocalization reads
 * both afresh on each call, so one test can run through many cases without a restart. Tests of a
 * switch also ship text tables and step the app, since the switch finishes after the call has
 * returned.
 */
#include "ui/localization/AppLocalization.h"

#include <gtest/gtest.h>

#include "core/tools/KeyTranslation.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/testing/LocalizationFixture.h"

namespace Orvanta::Localizations {
namespace {

using com::orvanta::quintavo::KeyboardType;
using engine::PlayerPrefs;
using engine::SystemLanguage;
using Language = SystemLanguageOrvanta;

class AppLocalizationTest : public testing::LocalizationFixture {
  protected:
    void SetDeviceLanguage(SystemLanguage language) { app->GetPlatform().device.language = language; }
    // Writes the preference directly, past the offered-language check of SetCurrentLanguage, so
    // values such as 999 can be stored too.
    static void Store(int value) { PlayerPrefs::SetInt("lang", value); }
};

// Japanese is a real language that is not offered and Unknown is none at all; both must end at
// English.
TEST_F(AppLocalizationTest, WithoutAStoredChoiceTheDeviceLanguageCountsWhenItIsOffered) {
    const struct {
        SystemLanguage device;
        Language expected;
    } cases[] = {
        {SystemLanguage::Swedish, Language::Swedish},
        {SystemLanguage::Indonesian, Language::Indonesian},
        {SystemLanguage::Japanese, Language::English},
        {SystemLanguage::Unknown, Language::English},
    };
    for (const auto& c : cases) {
        SetDeviceLanguage(c.device);
        EXPECT_EQ(AppLocalization::CurrentLanguage(), c.expected) << static_cast<int>(c.device);
    }
}

TEST_F(AppLocalizationTest, AStoredChoiceWinsOverTheDeviceAndOneOutsideTheListReadsAsEnglishButStays) {
    // Swedish is offered, so a wrong fall back to the device would show up as Swedish instead of
    // the expected English.
    SetDeviceLanguage(SystemLanguage::Swedish);
    const struct {
        int stored;
        Language expected;
    } cases[] = {
        {static_cast<int>(Language::Turkish), Language::Turkish},
        {static_cast<int>(Language::Malay), Language::Malay},
        {static_cast<int>(Language::Unknown), Language::English},
        {static_cast<int>(Language::Japanese), Language::English},
        {999, Language::English},
    };
    for (const auto& c : cases) {
        Store(c.stored);
        EXPECT_EQ(AppLocalization::CurrentLanguage(), c.expected) << c.stored;
        // Reading the language must not repair the preference: the odd value is still there
        // afterwards.
        EXPECT_EQ(PlayerPrefs::GetInt("lang"), c.stored);
    }
}

TEST_F(AppLocalizationTest, SettingAnOfferedLanguageStoresItAndSwitchesTheLocalization) {
    // Both tables are shipped so that the switch from English to Turkish has something to load.
    ShipTable("en", {{"play", "Play"}});
    ShipTable("tr", {{"play", "Oyna"}});
    InitializeAndWait(Language::English);
    AppLocalization::SetCurrentLanguage(Language::Turkish);
    // No step has run since the call, so this holds only if the choice is stored within the call
    // itself.
    EXPECT_EQ(PlayerPrefs::GetInt("lang", -1), static_cast<int>(Language::Turkish))
        << "stored before the switch";
    EXPECT_EQ(SavedPrefs().GetInt("lang", -1), static_cast<int>(Language::Turkish))
        << "written to the preferences file, so the next start follows it however this run ends";
    EXPECT_EQ(AppLocalization::CurrentLanguage(), Language::Turkish);
    // The switch was not waited for, so the app is stepped until the translation changes from
    // "Play" to "Oyna".
    StepUntil([] { return LocalizationManager::TranslateKey("play", false) == "Oyna"; });
}

TEST_F(AppLocalizationTest, TheChoiceStaysStoredWhenTheSwitchFails) {
    ShipTable("en", {{"play", "Play"}});
    InitializeAndWait(Language::English);
    // Polish is offered but has no table here, so the choice passes the check and the switch then
    // fails.
    AppLocalization::SetCurrentLanguage(Language::Polish);
    Steps(10);
    // The two classes now disagree on purpose: the texts stay English while the stored choice is
    // Polish.
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), Language::English);
    EXPECT_EQ(AppLocalization::CurrentLanguage(), Language::Polish);
}

TEST_F(AppLocalizationTest, SettingALanguageThatIsNotOfferedChangesNothing) {
    // With a Japanese table available, a missing table cannot be what stops the switch; it has to
    // be the offered list.
    ShipTable("ja", {{"play", "プレイ"}});
    int switches = 0;
    LocalizationManager::OnPreChangeLanguageEvent().Add([&] { ++switches; });
    AppLocalization::SetCurrentLanguage(Language::Japanese);
    Steps(10);
    EXPECT_EQ(switches, 0);
    // The key must be absent altogether, since any stored value would take the place of the
    // device's language.
    EXPECT_FALSE(PlayerPrefs::HasKey("lang"));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), Language::English);
}

TEST_F(AppLocalizationTest, SupportedLanguagesAreFoundByTheirExactCode) {
    // The lookup neither folds case nor cuts off a region, so "EN" and "pt-BR" fail although "en"
    // and "pt" are codes. "ja" fails because Japanese is not offered.
    const struct {
        const char* code;
        std::optional<Language> expected;
    } cases[] = {
        {"in", Language::Indonesian}, {"id", Language::Indonesian}, {"ms", Language::Malay},
        {"sv", Language::Swedish},    {"EN", std::nullopt},         {"Tr", std::nullopt},
        {"en_US", std::nullopt},      {"pt-BR", std::nullopt},      {"ja", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppLocalization::TryGetSupportedLanguage(c.code), c.expected) << c.code;
}

TEST_F(AppLocalizationTest, EveryOfferedLanguageHasACodeThatLeadsBackToIt) {
    for (Language language : AppLocalization::SUPPORT_LANGUAGES)
        EXPECT_EQ(AppLocalization::TryGetSupportedLanguage(AppLocalization::GetLanguageString(language)),
                  language);
}

TEST_F(AppLocalizationTest, ALanguageWithoutACodeGivesTheStartOfTheGameLanguagesName) {
    EXPECT_EQ(AppLocalization::GetLanguageString(Language::Malay), "ms");
    EXPECT_EQ(AppLocalization::GetLanguageString(Language::Japanese), "En");
    Store(static_cast<int>(Language::German));
    EXPECT_EQ(AppLocalization::GetLanguageString(Language::Japanese), "Ge");
    EXPECT_EQ(AppLocalization::GetCurrentLanguageString(), "de");
}

// Marks what went through the translation, so a test sees which key was translated.
class MarkingTranslator final : public Core::Tools::IKeyTranslator {
  public:
    // The angle brackets tell a translated name from a fixed one: "QWERTY" comes back bare, a
    // translated key as "<key>".
    std::string TranslateKey(std::string_view key, bool) override { return "<" + std::string(key) + ">"; }
};

TEST_F(AppLocalizationTest, KeyboardNamesAreFixedExceptTheTurkishOnesWhichAreTranslated) {
    MarkingTranslator translator;
    // Declared after the translator, so it is destroyed first and the translator outlives its
    // installation.
    Core::Tools::ScopedKeyTranslator installed(translator);
    const auto unknown = static_cast<KeyboardType>(99);
    const struct {
        Language language;
        KeyboardType type;
        std::optional<std::string> expected;
    } cases[] = {
        {Language::English, com::orvanta::quintavo::QWERTY, "QWERTY"},
        {Language::English, com::orvanta::quintavo::AZERTY, "AZERTY"},
        {Language::Turkish, com::orvanta::quintavo::QWERTZ, "QWERTZ"},
        {Language::Turkish, com::orvanta::quintavo::QWERTY, "<keyboard_android_turkish_qwerty>"},
        {Language::Turkish, com::orvanta::quintavo::TURKISH_F_IOS, "<keyboard_android_turkish_f>"},
        {Language::English, com::orvanta::quintavo::TURKISH_Q, "<keyboard_android_turkish_q>"},
        {Language::Turkish, com::orvanta::quintavo::TURKISH_F, "<keyboard_android_turkish_f>"},
        {Language::Turkish, unknown, std::nullopt},
    };
    for (const auto& c : cases) {
        // The language is stored for each case because QWERTY's name depends on it: fixed under
        // English, translated under Turkish.
        Store(static_cast<int>(c.language));
        EXPECT_EQ(AppLocalization::GetKeyboardTypeString(c.type), c.expected) << static_cast<int>(c.type);
    }
}

}  // namespace
}  // namespace Orvanta::Localizations
