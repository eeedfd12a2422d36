#pragma once

#include <cstdint>
#include <string>

#include "User.pb.h"
#include "model/SystemLanguageOrvanta.h"

namespace Client::Analytics {

// The analytics events of the game's windows and pop-ups, all sent to the Firebase platform.
class WindowsAnalyticsService {
  public:
    static constexpr const char* KEYBOARD_UPDATE_EVENT = "keyboard_update";
    // The keyboard opened from the game screen has no type to change from.
    static constexpr const char* GAME_SCREEN_PLACEMENT = "game_screen";

    virtual ~WindowsAnalyticsService() = default;

    // "keyboard_update" with "old" ("undefined" from the game screen, else the old type's name), "new",
    // "placement" and "language" (the language's two-letter code).
    virtual void SendKeyboardUpdate(com::orvanta::quintavo::KeyboardType oldKeyboardType,
                                    com::orvanta::quintavo::KeyboardType newKeyboardType,
                                    const std::string& placement,
                                    Orvanta::Localizations::SystemLanguageOrvanta language);

    // "main_screen_show", without parameters.
    virtual void SendOpenMenuWindow();
    // "game_start_touch" with "themeName" (empty when none), "theme_id", "level_id", "level", "type" and
    // "placement".
    virtual void SendGameStartTouch(const std::string& themeName, std::int64_t themeId, std::int64_t levelId,
                                    std::int32_t level, const std::string& type, const std::string& placement);
    // "daily_mode_popup_show", without parameters, and "daily_mode_popup_action" with "action".
    virtual void SendDailyWelcomePopupShow();
    virtual void SendDailyWelcomePopupAction(const std::string& action);

    // The analytics name of a keyboard type: "QWERTY", "QWERTZ", "AZERTY", "turkish_f" (both F layouts),
    // "turkish_q"; "unknown" for any other value.
    static std::string KeyboardTypeName(com::orvanta::quintavo::KeyboardType type);
};

}  // namespace Client::Analytics
