#pragma once

#include <cstdint>
#include <string>

#include "Leaderboard.pb.h"
#include "Quizzes.pb.h"
#include "User.pb.h"
#include "gametools/ADefaultAnalyticsService.h"
#include "model/SystemLanguageOrvanta.h"

namespace Client::Analytics {

// The analytics events of the game's windows and pop-ups, all sent to the Firebase platform with the default
// parameters (the language chosen at the first start goes without them). Stateless. Its operations are
// virtual, so callers may take a recording one in tests.
class WindowsAnalyticsService : public Scripts::Analytics::Services::ADefaultAnalyticsService {
  public:
    // The keyboard opened from the game screen has no type to change from.
    static constexpr const char* GAME_SCREEN_PLACEMENT = "game_screen";
    static constexpr const char* NO_INTERNET_REASON = "no_internet";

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
                                    std::int32_t level, const std::string& type,
                                    const std::string& placement);
    // "daily_mode_popup_show", without parameters, and "daily_mode_popup_action" with "action".
    virtual void SendDailyWelcomePopupShow();
    virtual void SendDailyWelcomePopupAction(const std::string& action);

    // "font_size_show", when the font-size pop-up opens.
    virtual void SendChangeFontSizePopupOpen();
    // "font_size_close" with "font_size_old": the size in force before the accept ("normal", "medium",
    // "large").
    virtual void SendChangeFontSizePopupClosed(com::orvanta::quintavo::FontSize oldFontSize);
    // "language_update" with "old" and "new", the two languages' two-letter codes.
    virtual void SendLanguageUpdate(Orvanta::Localizations::SystemLanguageOrvanta oldLanguage,
                                    Orvanta::Localizations::SystemLanguageOrvanta newLanguage);
    // "no_connection_show" with "reason" "no_internet" and "placement", the alert's place text.
    virtual void SendNoConnectionShow(const std::string& placement);
    // The same event with another reason ("ad_download", "no_levels").
    virtual void SendCustomNoConnectionShow(const std::string& placement, const std::string& reason);

    // "shop_action" with "placement", "action" and "amount".
    virtual void SendShopAction(const std::string& placement, const std::string& action, std::int32_t amount);
    // "statistics_show", without parameters, when the statistics pop-up opens.
    virtual void SendStatisticsWindowOpen();
    // The quiz's pop-ups, each with "theme_id" (the quiz's key as decimal text) and "level":
    // "quiz_mistake_show", "quiz_mistake_action" with "action" first ("restart" or "again"),
    // "quiz_completed_show" and "quiz_completed_action".
    virtual void SendShowQuizMistakePopup(std::int64_t themeId, std::int32_t level);
    virtual void SendQuizMistakePopupAction(const std::string& action, std::int64_t themeId,
                                            std::int32_t level);
    virtual void SendQuizCompletedShow(std::int64_t themeId, std::int32_t level);
    virtual void SendQuizCompletedAction(std::int64_t themeId, std::int32_t level);

    // "language_update" without the default parameters: "old" (the device's language code as read at the
    // first start), "new" (the chosen language's two-letter code) and the session's "session_id".
    virtual void SendLanguageUpdateOnStart(const std::string& deviceLanguage,
                                           Orvanta::Localizations::SystemLanguageOrvanta newLanguage);

    // "leaderboard_show" with the theme's "themeName", "theme_id" (text), "level_id", "level" and
    // "level_total_mode", then "placement", "league_number" (3 − the league: gold 1, bronze 3),
    // "league_position" and "total_position".
    virtual void SendLeaderboardWindowShowWithThemeParams(
        const std::string& themeName, const std::string& themeId, std::int64_t levelId, std::int32_t level,
        std::int32_t levelTotalMode, const std::string& placement, com::orvanta::quintavo::RankType rankType,
        std::int32_t leaguePosition, std::int32_t totalPosition);
    // The same event with the last four parameters only.
    virtual void SendLeaderboardWindowShowWithoutThemeParams(const std::string& placement,
                                                             com::orvanta::quintavo::RankType rankType,
                                                             std::int32_t leaguePosition,
                                                             std::int32_t totalPosition);
    // "name_show" with "userName"; "name_action" with "userName" and "action" ("save" or "close").
    virtual void SendChangeNamePopupShow(const std::string& userName);
    virtual void SendChangeNamePopupAction(const std::string& userName, const std::string& action);
    // "classes_open" without parameters; "classes_update" with "old_classes" and "new_classes", the classes'
    // display names.
    virtual void SendClassesOpen();
    virtual void SendClassesUpdated(com::orvanta::quintavo::ClassType oldClass,
                                    com::orvanta::quintavo::ClassType newClass);

    // "daily_levels_show", "daily_calendar_show", "daily_trophies_show": the daily window's tabs.
    virtual void SendDailyLevelsWindowOpen();
    virtual void SendDailyCalendarWindowOpen();
    virtual void SendDailyTrophiesWindowOpen();
    // "trophy_achieve" and "trophy_claim" with the integers "type" (the trophy's number from 1) and "month".
    virtual void SendTrophyAchieved(std::int32_t type, std::int32_t month);
    virtual void SendTrophyClaimed(std::int32_t type, std::int32_t month);
    // The exit pop-ups: "exit_game_popup_show" and "quit_app_popup_show", and their "..._action" with
    // "action" ("yes", "no", "close").
    virtual void SendExitGameWindowOpen();
    virtual void SendExitGameWindowAction(const std::string& action);
    virtual void SendQuitAppWindowOpen();
    virtual void SendQuitAppWindowAction(const std::string& action);
    // "block_start_popup_show" with "type" ("start" or "continue"); "block_start_popup_action" with "type"
    // and "action" ("start" or "continue", "cancel", "close").
    virtual void SendStartGamePopupOpen(const std::string& type);
    virtual void SendStartGamePopupAction(const std::string& type, const std::string& action);

    // The league's number: gold 1, silver 2, bronze 3; 0 for any other value.
    static std::int32_t MapRankToLeagueNumber(com::orvanta::quintavo::RankType rank);
    // "Class J" ... "Class A", then the titles ("Candidate Expert" ... "Senior Magister"); "unknown" for any
    // other value.
    static std::string MapClassToString(com::orvanta::quintavo::ClassType type);
    // The analytics name of a font size: "normal", "medium", "large"; "unknown" for any other value.
    static std::string FontSizeName(com::orvanta::quintavo::FontSize size);
    // The analytics name of a keyboard type: "QWERTY", "QWERTZ", "AZERTY", "turkish_f" (both F layouts),
    // "turkish_q"; "unknown" for any other value.
    static std::string KeyboardTypeName(com::orvanta::quintavo::KeyboardType type);
};

}  // namespace Client::Analytics
