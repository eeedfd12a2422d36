/*
 * Decides which language the game runs in and translates between languages, their codes and the
 * names of keyboard layouts. The state lives in one preference: CurrentLanguage reads it, or the
 * device's language, on each call, and SetCurrentLanguageAsync writes it before handing the
 * language to LocalizationManager. The lookup tables are built on first use and then shared, and
 * the reverse code table is derived from the forward one. Keyboard names depend on the current
 * language, because QWERTY is named differently under Turkish.
 */
#include "ui/localization/AppLocalization.h"

#include <algorithm>

#include "core/tools/StringExtensions.h"
#include "engine/loop/App.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/LockitKey.h"

namespace Orvanta::Localizations {

namespace {

using com::orvanta::quintavo::FontSize;
using com::orvanta::quintavo::KeyboardType;
using Language = SystemLanguageOrvanta;

// The member names of the offered languages, whose first two letters stand in for a language without a code.
const char* OfferedLanguageName(Language language) {
    // The names matter for their first two letters, which are not the language's code: German
    // gives "Ge" here but "de" in STRING_MAPPING.
    switch (language) {
        case Language::German:
            return "German";
        case Language::English:
            return "English";
        case Language::Spanish:
            return "Spanish";
        case Language::French:
            return "French";
        case Language::Italian:
            return "Italian";
        case Language::Polish:
            return "Polish";
        case Language::Portuguese:
            return "Portuguese";
        case Language::Russian:
            return "Russian";
        case Language::Swedish:
            return "Swedish";
        case Language::Turkish:
            return "Turkish";
        case Language::Indonesian:
            return "Indonesian";
        case Language::Malay:
            return "Malay";
        default:
            return "English";  // never reached: the game language is always offered
    }
}

}  // namespace

const std::map<SystemLanguageOrvanta, std::string>& AppLocalization::STRING_MAPPING() {
    static const std::map<Language, std::string> mapping{
        {Language::German, "de"},     {Language::English, "en"},    {Language::Spanish, "es"},
        {Language::French, "fr"},     {Language::Italian, "it"},    {Language::Polish, "pl"},
        {Language::Portuguese, "pt"}, {Language::Russian, "ru"},    {Language::Swedish, "sv"},
        {Language::Turkish, "tr"},    {Language::Indonesian, "id"}, {Language::Malay, "ms"}};
    return mapping;
}

// The transparent comparator std::less<> lets TryGetSupportedLanguage search with a string_view
// without building a std::string.
const std::map<std::string, SystemLanguageOrvanta, std::less<>>& AppLocalization::STRING_MAPPING_REVERSE() {
    static const auto reverse = [] {
        std::map<std::string, Language, std::less<>> codes;
        // Inverting the forward table means that a language added there can be read back without a
        // second entry.
        for (const auto& [language, code] : STRING_MAPPING())
            codes.emplace(code, language);
        // "in" is the older ISO code for Indonesian. It is added to the reverse table alone, so
        // both "in" and "id" are read while Indonesian is still written as "id".
        codes.emplace("in", Language::Indonesian);
        return codes;
    }();
    return reverse;
}

const std::map<KeyboardType, std::string>& AppLocalization::KEYBOARD_TYPE_LOCALIZATION_KEYS_MAPPING() {
    static const std::map<KeyboardType, std::string> mapping{
        {com::orvanta::quintavo::QWERTY, LockitKey::QWERTY},
        {com::orvanta::quintavo::AZERTY, LockitKey::AZERTY},
        {com::orvanta::quintavo::QWERTZ, LockitKey::QWERTZ},
        {com::orvanta::quintavo::TURKISH_Q, LockitKey::KEYBOARD_ANDROID_TURKISH_Q},
        {com::orvanta::quintavo::TURKISH_F, LockitKey::KEYBOARD_ANDROID_TURKISH_F}};
    return mapping;
}

const std::map<FontSize, std::string>& AppLocalization::FONT_SIZE_LOCALIZATION_KEYS_MAPPING() {
    static const std::map<FontSize, std::string> mapping{
        {com::orvanta::quintavo::Default, LockitKey::FONT_SIZE_NORMAL},
        {com::orvanta::quintavo::Middle, LockitKey::FONT_SIZE_MEDIUM},
        {com::orvanta::quintavo::Large, LockitKey::FONT_SIZE_LARGE}};
    return mapping;
}

// The values are templates, not finished keys: GetKeyboardTypeStringByPlatform fills in "{0}"
// before translating. Both Turkish F layouts share a template and so get the same name.
const std::map<KeyboardType, std::string>& AppLocalization::TURKISH_KEYBOARD_NAME_MAP() {
    static const std::map<KeyboardType, std::string> mapping{
        {com::orvanta::quintavo::TURKISH_Q, TURKISH_Q_FORMAT},
        {com::orvanta::quintavo::TURKISH_F, TURKISH_F_FORMAT},
        {com::orvanta::quintavo::TURKISH_F_IOS, TURKISH_F_FORMAT},
        {com::orvanta::quintavo::QWERTY, TURKISH_QWERTY_FORMAT}};
    return mapping;
}

bool AppLocalization::IsSupported(SystemLanguageOrvanta language) {
    return std::ranges::find(SUPPORT_LANGUAGES, language) != SUPPORT_LANGUAGES.end();
}

SystemLanguageOrvanta AppLocalization::CurrentLanguage() {
    // The engine numbers languages as the game does for 0 to 43, so its number compares directly.
    const auto language = static_cast<Language>(
        engine::PlayerPrefs::HasKey(LANGUAGE_PREFS_KEY)
            ? engine::PlayerPrefs::GetInt(LANGUAGE_PREFS_KEY)
            : static_cast<std::int32_t>(engine::App::Current().GetPlatform().device.language));
    // A stored value that is not offered gives English directly, without a second look at the
    // device: with 999 stored on a Swedish device the result is English, not Swedish.
    return IsSupported(language) ? language : Language::English;
}

void AppLocalization::SetCurrentLanguage(SystemLanguageOrvanta language) {
    // Forget drops the task, so a caller who needs the outcome of the switch must use the async
    // form.
    SetCurrentLanguageAsync(language).Forget();
}

engine::Task<bool> AppLocalization::SetCurrentLanguageAsync(SystemLanguageOrvanta language) {
    // Checked before anything is written, so a refused language leaves the earlier choice in
    // place.
    if (!IsSupported(language))
        return engine::Task<bool>::FromResult(false);
    // Stored before the switch starts: from here on CurrentLanguage gives the new language, even
    // while LocalizationManager is still on the old one.
    engine::PlayerPrefs::SetInt(LANGUAGE_PREFS_KEY, static_cast<std::int32_t>(language));
    // Written at once: the next start follows the choice, however this run ends.
    engine::PlayerPrefs::Save();
    return LocalizationManager::SetLanguage(language);
}

std::string AppLocalization::GetCurrentLanguageString() {
    return GetLanguageString(CurrentLanguage());
}

std::string AppLocalization::GetLanguageString(SystemLanguageOrvanta language) {
    const auto& mapping = STRING_MAPPING();
    if (auto found = mapping.find(language); found != mapping.end())
        return found->second;
    // CurrentLanguage gives an offered language, so a name of more than two letters is found.
    // Under German, asking for Japanese yields "Ge", which TryGetSupportedLanguage does not accept
    // as a code.
    return std::string(OfferedLanguageName(CurrentLanguage())).substr(0, 2);
}

std::optional<SystemLanguageOrvanta> AppLocalization::TryGetSupportedLanguage(std::string_view languageCode) {
    const auto& reverse = STRING_MAPPING_REVERSE();
    if (auto found = reverse.find(languageCode); found != reverse.end())
        return found->second;
    return std::nullopt;
}

std::optional<std::string> AppLocalization::GetKeyboardTypeString(KeyboardType keyboardType) {
    if (keyboardType == com::orvanta::quintavo::AZERTY)
        return LockitKey::AZERTY;
    if (keyboardType == com::orvanta::quintavo::QWERTZ)
        return LockitKey::QWERTZ;
    // Under Turkish, QWERTY falls through to the table below, where it has a template of its own;
    // in other languages it must stop here or it would get the Turkish name.
    if (keyboardType == com::orvanta::quintavo::QWERTY && CurrentLanguage() != Language::Turkish)
        return LockitKey::QWERTY;
    return GetKeyboardTypeStringByPlatform(keyboardType);
}

std::optional<std::string> AppLocalization::GetKeyboardTypeStringByPlatform(KeyboardType type) {
    const auto& names = TURKISH_KEYBOARD_NAME_MAP();
    auto found = names.find(type);
    // A layout without a template, such as a number outside the enum, has no name; this also keeps
    // the missing entry from being read below.
    if (found == names.end())
        return std::nullopt;
    // TURKISH_Q becomes "keyboard_android_turkish_q", and that key is then translated.
    return Core::Tools::Extensions::Translate(engine::Format(found->second, "android"), false);
}

}  // namespace Orvanta::Localizations
