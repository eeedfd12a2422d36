#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "User.pb.h"
#include "engine/tasks/Task.h"
#include "model/SystemLanguageOrvanta.h"

namespace Orvanta::Localizations {

// The game language: the languages the game offers, the player's choice (the preference "lang") and the
// two-letter codes the game uses in content requests, keys and analytics. Static; main thread only.
class AppLocalization {
  public:
    static constexpr const char* LANGUAGE_PREFS_KEY = "lang";

    // The offered languages, in the order the language selection lists them.
    static constexpr std::array<SystemLanguageOrvanta, 12> SUPPORT_LANGUAGES{
        SystemLanguageOrvanta::German,     SystemLanguageOrvanta::English,    SystemLanguageOrvanta::Spanish,
        SystemLanguageOrvanta::French,     SystemLanguageOrvanta::Italian,    SystemLanguageOrvanta::Polish,
        SystemLanguageOrvanta::Portuguese, SystemLanguageOrvanta::Russian,    SystemLanguageOrvanta::Swedish,
        SystemLanguageOrvanta::Turkish,    SystemLanguageOrvanta::Indonesian, SystemLanguageOrvanta::Malay};

    // Each offered language's code, and back; the reverse also reads "in" as Indonesian.
    static const std::map<SystemLanguageOrvanta, std::string>& STRING_MAPPING();
    static const std::map<std::string, SystemLanguageOrvanta, std::less<>>& STRING_MAPPING_REVERSE();

    // The keys of the keyboard layouts' and the font sizes' display names.
    static const std::map<com::orvanta::quintavo::KeyboardType, std::string>&
    KEYBOARD_TYPE_LOCALIZATION_KEYS_MAPPING();
    static const std::map<com::orvanta::quintavo::FontSize, std::string>&
    FONT_SIZE_LOCALIZATION_KEYS_MAPPING();
    // Key templates of the Turkish keyboards' names; "{0}" is the platform's name.
    static constexpr const char* TURKISH_Q_FORMAT = "keyboard_{0}_turkish_q";
    static constexpr const char* TURKISH_F_FORMAT = "keyboard_{0}_turkish_f";
    static constexpr const char* TURKISH_QWERTY_FORMAT = "keyboard_{0}_turkish_qwerty";
    static const std::map<com::orvanta::quintavo::KeyboardType, std::string>& TURKISH_KEYBOARD_NAME_MAP();

    static bool IsSupported(SystemLanguageOrvanta language);

    // The stored choice, else the device's language; English when that is not offered. Read on every call;
    // a stored value outside the offered list is left as stored.
    static SystemLanguageOrvanta CurrentLanguage();
    // Ignored for a language that is not offered. Otherwise stores the choice, then starts the switch of the
    // localisation without waiting for it: the choice stays stored even when the switch fails.
    static void SetCurrentLanguage(SystemLanguageOrvanta language);
    // The same, giving the localisation's switch to wait for (false when nothing was switched).
    static engine::Task<bool> SetCurrentLanguageAsync(SystemLanguageOrvanta language);

    static std::string GetCurrentLanguageString();
    // The language's code; for a language outside the mapping, the first two letters of the current game
    // language's name ("En" under English).
    static std::string GetLanguageString(SystemLanguageOrvanta language);
    // The offered language of a code, compared exactly ("in" is Indonesian; "EN" and "en_US" are none).
    static std::optional<SystemLanguageOrvanta> TryGetSupportedLanguage(std::string_view languageCode);

    // The layout's display name: "AZERTY", "QWERTZ", "QWERTY" (outside Turkish), else the translated name of
    // the Turkish layouts; none for a layout without one.
    static std::optional<std::string> GetKeyboardTypeString(
        com::orvanta::quintavo::KeyboardType keyboardType);

  private:
    static std::optional<std::string> GetKeyboardTypeStringByPlatform(
        com::orvanta::quintavo::KeyboardType type);
};

}  // namespace Orvanta::Localizations
