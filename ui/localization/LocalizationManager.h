#pragma once

#include <string>
#include <string_view>

#include "engine/tasks/Task.h"
#include "model/SystemLanguageOrvanta.h"

namespace Orvanta::Localizations {

// The program's translations. Initialize loads the texts of a language (and of the default language) and
// makes the manager the translator behind the core's key translation. The text tables come with the
// localisation data; until then no key has a translation, so a key translates to itself. The state belongs
// to the current App. Main thread only.
class LocalizationManager {
  public:
    // Completes with true once the texts are loaded; IsLoaded is true from then on.
    static engine::Task<bool> Initialize(SystemLanguageOrvanta language, bool loadDefault);
    static bool IsLoaded();
    // Switches the language of lookups; completes with whether the language could be switched to.
    static engine::Task<bool> SetLanguage(SystemLanguageOrvanta language);
    static SystemLanguageOrvanta CurrentLanguage();
    // The key's text in the current language, else in the default language, else the key itself (the empty
    // text with emptyIfNotFound); the empty text for an empty key. Never fails for an unknown key.
    static std::string TranslateKey(std::string_view key, bool emptyIfNotFound);
};

}  // namespace Orvanta::Localizations
