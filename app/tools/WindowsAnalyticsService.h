#pragma once

#include <string>

#include "User.pb.h"
#include "model/SystemLanguageOrvanta.h"

namespace Client::Analytics {

// The analytics events of the game's windows and pop-ups, all sent to the Firebase platform.
class WindowsAnalyticsService {
  public:
    static constexpr const char* KEYBOARD_UPDATE_EVENT = "keyboard_update";
    static constexpr const char* LANGUAGE_UPDATE_EVENT = "language_update";
    // The keyboard opened from the game screen has no type to change from.
    static constexpr const char* GAME_SCREEN_PLACEMENT = "game_screen";

    virtual ~WindowsAnalyticsService() = default;

    // "keyboard_update" with "old" ("undefined" from the game screen, else the old type's name), "new",
    // "placement" and "language" (the language's two-letter code).
    virtual void SendKeyboardUpdate(com::orvanta::quintavo::KeyboardType oldKeyboardType,
                                    com::orvanta::quintavo::KeyboardType newKeyboardType,
                                    const std::string& placement,
                                    Orvanta::Localizations::SystemLanguageOrvanta language);

    // "language_update" without the default parameters: "old" (the device's language code as read at the
    // first start), "new" (the chosen language's two-letter code) and the session's "session_id".
    virtual void SendLanguageUpdateOnStart(const std::string& deviceLanguage,
                                           Orvanta::Localizations::SystemLanguageOrvanta newLanguage);

    // The analytics name of a keyboard type: "QWERTY", "QWERTZ", "AZERTY", "turkish_f" (both F layouts),
    // "turkish_q"; "unknown" for any other value.
    static std::string KeyboardTypeName(com::orvanta::quintavo::KeyboardType type);
};

}  // namespace Client::Analytics
