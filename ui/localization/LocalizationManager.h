#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/event/Event.h"
#include "engine/tasks/Task.h"
#include "model/SystemLanguageOrvanta.h"
#include "ui/localization/NotificationLocalize.h"

namespace Orvanta::Localizations {

class FontsSystem;

// The program's translations: the language numbers with their file and device codes, the current and the
// default language, the text tables of the loaded languages ("Localizations/lockit_{code}.bin" in the
// streaming-assets folder, each one LockitLangContainer) and the switch between languages, which retranslates
// every registered text view and, one frame later, every image view. Initialize makes the manager the
// translator behind the core's key translation. The state belongs to the current App; main thread only.
class LocalizationManager {
  public:
    static constexpr const char* PATH_TEMPLATE = "Localizations/lockit_{0}.bin";
    static constexpr const char* FONTS_SYSTEM_PATH = "FontsSystemConfig";

    // A new, empty table; then the language (the device's for Unknown) and, with loadDefault, the default
    // language are loaded, the texts retranslated, a frame given and the images retranslated. The fonts
    // configuration loads meanwhile without being awaited. IsLoaded is true once it ends, even after a
    // failure: an error on the way is logged, the language falls back to the default one (the tables loaded
    // so far stay) and the task completes with false, so the start-up is never held up by it.
    static engine::Task<bool> Initialize(SystemLanguageOrvanta language, bool loadDefault);
    static bool IsLoaded();
    // Whether the language's table has loaded (under the language's own number, whichever file it shares).
    static bool IsLanguageLoaded(SystemLanguageOrvanta language);

    // Raises OnPreChangeLanguageEvent, loads the language's table unless it is loaded already and, when there
    // is one, switches to it: the fonts follow, the texts are retranslated, a frame later the images, then
    // OnChangeLanguageEvent. False, with nothing changed, when the language has no table.
    static engine::Task<bool> SetLanguage(SystemLanguageOrvanta language);

    // The key's text in the current language, else in the default language (an empty text counts as
    // missing), else the key itself; the empty text for an empty key, and with emptyIfNotFound for a result
    // equal to the key.
    static std::string TranslateKey(std::string_view key, bool emptyIfNotFound);

    // The two-letter code of a language's table: "ru" for Belarusian and Ukrainian, "zh" for every Chinese,
    // "ms" for Malay and "en" for any other number above 42.
    static std::string GetLanguageKey(SystemLanguageOrvanta language);
    // The language of a device language code, compared exactly ("id" and "in" are Indonesian); English for
    // any code not listed.
    static SystemLanguageOrvanta GetSystemLanguageOrvanta(std::string_view code);
    // The device locale's language code (the engine's device facts: the locale, from LANG on a desktop).
    static std::string GetDeviceLanguage();
    static SystemLanguageOrvanta GetSystemLanguageNative();

    // The title and body of a notification: the texts of key + "_title" and key + "_body". With a
    // randomCount above 1 the key first takes a suffix "_n", n drawn from 1 to randomCount with the App's
    // random source.
    static NotificationLocalize GetNotification(const std::string& key, int randomCount = -1);

    // Lookups over a caller's own two-level table of language to key to text. The language's entry for the
    // key, even an empty one, else defaultVal.
    template <class Key>
    using Localization = std::map<SystemLanguageOrvanta, std::map<Key, std::string>>;
    template <class Key>
    static std::string TranslateKey(const Localization<Key>& localization, SystemLanguageOrvanta language,
                                    const Key& key, std::string_view defaultVal) {
        std::string result;
        return TryGetTranslateFromDict(localization, language, key, result) ? result
                                                                            : std::string(defaultVal);
    }
    // The current language's text when it is neither empty nor defaultVal, else the default language's.
    template <class Key>
    static std::string TranslateKey(const Localization<Key>& localization, const Key& key,
                                    std::string_view defaultVal) {
        std::string current = TranslateKey(localization, CurrentLanguage(), key, defaultVal);
        if (!current.empty() && current != defaultVal)
            return current;
        return TranslateKey(localization, DefaultLanguage(), key, defaultVal);
    }

    static SystemLanguageOrvanta DefaultLanguage();
    static SystemLanguageOrvanta CurrentLanguage();
    // Sets the language of lookups, retranslating nothing; the game's own switches go through SetLanguage.
    static void SetCurrentLanguage(SystemLanguageOrvanta language);

    static engine::Event<>& OnPreChangeLanguageEvent();
    static engine::Event<>& OnChangeLanguageEvent();

    // The fonts configuration once it has loaded, else null.
    static std::shared_ptr<FontsSystem> LoadedFontsSystem();

  private:
    static engine::Task<bool> InitializeLanguages(SystemLanguageOrvanta language, bool loadDefault);
    static engine::Task<bool> LoadLanguageProtoAsync(SystemLanguageOrvanta language);
    static engine::Task<> LoadFontsSystem();
    static engine::Task<> RetranslateViews();

    template <class Key>
    static bool TryGetTranslateFromDict(const Localization<Key>& localization, SystemLanguageOrvanta language,
                                        const Key& key, std::string& result) {
        auto table = localization.find(language);
        if (table == localization.end())
            return false;
        auto text = table->second.find(key);
        if (text == table->second.end())
            return false;
        result = text->second;
        return true;
    }
};

}  // namespace Orvanta::Localizations
