/*
 * Reports game events to analytics: the methods gather an event's parameters, if it has some, and
 * pass them to Send with a name from AnalyticsConstants. Enumerations go out as texts or numbers
 * chosen by the mapping functions at the end, which have a fallback for values they don't know, so
 * an event is still sent. Helpers in the unnamed namespaces build the parameter sets that several
 * events share. Parameters are built anew in each call and nothing is kept between calls. The key
 * texts are part of the reported data, so renaming one changes what is reported.
 */
#include "gametools/WindowsAnalyticsService.h"

#include "core/tools/SessionManager.h"
#include "gametools/AnalyticsConstants.h"
#include "gametools/AnalyticsExtensions.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Analytics {

using com::orvanta::quintavo::KeyboardType;
using Orvanta::Analytics::AnalyticPlatforms;
namespace C = Scripts::Analytics::AnalyticsConstants;
using Orvanta::Analytics::EventParameters;

// Reports a change of keyboard together with the place where it was made and the language it
// belongs to.
void WindowsAnalyticsService::SendKeyboardUpdate(KeyboardType oldKeyboardType, KeyboardType newKeyboardType,
                                                 const std::string& placement,
                                                 Orvanta::Localizations::SystemLanguageOrvanta language) {
    EventParameters parameters;
    // A change made on the game screen reports its old keyboard as "undefined", whatever
    // oldKeyboardType holds. From elsewhere, QWERTY to AZERTY goes out as old "QWERTY", new
    // "AZERTY".
    parameters.Add("old", placement == GAME_SCREEN_PLACEMENT ? std::string("undefined")
                                                             : KeyboardTypeName(oldKeyboardType));
    parameters.Add("new", KeyboardTypeName(newKeyboardType));
    parameters.Add("placement", placement);
    parameters.Add("language", Orvanta::Localizations::AppLocalization::GetLanguageString(language));
    Send(C::KEYBOARD_UPDATE, parameters);
}

// Uses the same event name as SendLanguageUpdate; the session_id key is what sets the two apart.
void WindowsAnalyticsService::SendLanguageUpdateOnStart(
    const std::string& deviceLanguage, Orvanta::Localizations::SystemLanguageOrvanta newLanguage) {
    EventParameters parameters;
    // The device's language is sent as the caller wrote it, whereas the new one goes through
    // GetLanguageString, so the two texts need not have the same form.
    parameters.Add("old", deviceLanguage);
    parameters.Add("new", Orvanta::Localizations::AppLocalization::GetLanguageString(newLanguage));
    parameters.Add("session_id", Orvanta::Core::Tools::SessionManager::SessionID());
    // The one Send call here that names a platform and passes a fourth argument; the others leave
    // both out.
    Send(C::LANGUAGE_UPDATE, parameters, AnalyticPlatforms::Firebase, true);
}

// An event without parameters is sent by its name alone, as in the other window and popup events
// of this kind.
void WindowsAnalyticsService::SendStatisticsWindowOpen() {
    Send(C::STATISTICS_SHOW);
}

namespace {

// For popups that report nothing but the chosen action; those with further parameters build their
// own set.
EventParameters Action(const std::string& action) {
    EventParameters parameters;
    parameters.Add("action", action);
    return parameters;
}

// Shared by the achieved and the claimed event, so that both carry the same keys. The numbers are
// passed on without a range check.
EventParameters Trophy(std::int32_t type, std::int32_t month) {
    EventParameters parameters;
    parameters.Add("type", type);
    parameters.Add("month", month);
    return parameters;
}

// Shared by the quiz events. The theme id goes out as decimal text here, while SendGameStartTouch
// sends a number under the same key, so theme_id has no single type across events.
EventParameters QuizParameters(std::int64_t themeId, std::int32_t level) {
    EventParameters parameters;
    parameters.Add("theme_id", std::to_string(themeId));
    parameters.Add("level", level);
    return parameters;
}

}  // namespace

void WindowsAnalyticsService::SendShowQuizMistakePopup(std::int64_t themeId, std::int32_t level) {
    Send(C::QUIZ_MISTAKE_SHOW, QuizParameters(themeId, level));
}

// Repeats the two keys of QuizParameters after the action, so a change to the keys or to the id's
// text form there must be made here too.
void WindowsAnalyticsService::SendQuizMistakePopupAction(const std::string& action, std::int64_t themeId,
                                                         std::int32_t level) {
    EventParameters parameters;
    parameters.Add("action", action);
    parameters.Add("theme_id", std::to_string(themeId));
    parameters.Add("level", level);
    Send(C::QUIZ_MISTAKE_ACTION, parameters);
}

void WindowsAnalyticsService::SendQuizCompletedShow(std::int64_t themeId, std::int32_t level) {
    Send(C::QUIZ_COMPLETED_SHOW, QuizParameters(themeId, level));
}

// Carries the same parameters as the event for showing the window; only the event name tells them
// apart, as there is no action text.
void WindowsAnalyticsService::SendQuizCompletedAction(std::int64_t themeId, std::int32_t level) {
    Send(C::QUIZ_COMPLETED_ACTION, QuizParameters(themeId, level));
}

void WindowsAnalyticsService::SendOpenMenuWindow() {
    Send(C::MAIN_SCREEN_SHOW);
}

// Both ids are sent as 64-bit numbers. The key themeName is spelled differently from the other
// keys, and the leaderboard event uses the same spelling.
void WindowsAnalyticsService::SendGameStartTouch(const std::string& themeName, std::int64_t themeId,
                                                 std::int64_t levelId, std::int32_t level,
                                                 const std::string& type, const std::string& placement) {
    EventParameters parameters;
    parameters.Add("themeName", themeName);
    parameters.Add("theme_id", themeId);
    parameters.Add("level_id", levelId);
    parameters.Add("level", level);
    parameters.Add("type", type);
    parameters.Add("placement", placement);
    Send(C::GAME_START_TOUCH, parameters);
}

namespace {

// Appends the league keys to the caller's set, so keys added before the call keep their place in
// front. It is a free function, so MapRankToLeagueNumber must stay static and public.
void AddLeaguePlaces(EventParameters& parameters, const std::string& placement,
                     com::orvanta::quintavo::RankType rankType, std::int32_t leaguePosition,
                     std::int32_t totalPosition) {
    parameters.Add("placement", placement);
    parameters.Add("league_number", WindowsAnalyticsService::MapRankToLeagueNumber(rankType));
    parameters.Add("league_position", leaguePosition);
    parameters.Add("total_position", totalPosition);
}

}  // namespace

// Reports the leaderboard opened in connection with a theme. The theme id arrives as text here and
// is sent unchanged, without a check that it is a number.
void WindowsAnalyticsService::SendLeaderboardWindowShowWithThemeParams(
    const std::string& themeName, const std::string& themeId, std::int64_t levelId, std::int32_t level,
    std::int32_t levelTotalMode, const std::string& placement, com::orvanta::quintavo::RankType rankType,
    std::int32_t leaguePosition, std::int32_t totalPosition) {
    EventParameters parameters;
    parameters.Add("themeName", themeName);
    parameters.Add("theme_id", themeId);
    parameters.Add("level_id", levelId);
    parameters.Add("level", level);
    parameters.Add("level_total_mode", levelTotalMode);
    // Adds the four keys that both leaderboard variants have in common.
    AddLeaguePlaces(parameters, placement, rankType, leaguePosition, totalPosition);
    Send(C::LEADERBOARD_SHOW, parameters);
}

// Sends the same event as the variant with a theme, but with the league keys alone; the missing
// theme keys are what distinguishes it.
void WindowsAnalyticsService::SendLeaderboardWindowShowWithoutThemeParams(
    const std::string& placement, com::orvanta::quintavo::RankType rankType, std::int32_t leaguePosition,
    std::int32_t totalPosition) {
    EventParameters parameters;
    AddLeaguePlaces(parameters, placement, rankType, leaguePosition, totalPosition);
    Send(C::LEADERBOARD_SHOW, parameters);
}

void WindowsAnalyticsService::SendChangeNamePopupShow(const std::string& userName) {
    EventParameters parameters;
    parameters.Add("userName", userName);
    Send(C::NAME_SHOW, parameters);
}

// Uses the same userName key as the event for showing the popup and adds the choice made in it.
void WindowsAnalyticsService::SendChangeNamePopupAction(const std::string& userName,
                                                        const std::string& action) {
    EventParameters parameters;
    parameters.Add("userName", userName);
    parameters.Add("action", action);
    Send(C::NAME_ACTION, parameters);
}

void WindowsAnalyticsService::SendClassesOpen() {
    Send(C::CLASSES_OPEN);
}

// Sends both classes as texts. Nothing here checks that they differ, and two classes without a
// name would both go out as "unknown".
void WindowsAnalyticsService::SendClassesUpdated(com::orvanta::quintavo::ClassType oldClass,
                                                 com::orvanta::quintavo::ClassType newClass) {
    EventParameters parameters;
    parameters.Add("old_classes", MapClassToString(oldClass));
    parameters.Add("new_classes", MapClassToString(newClass));
    Send(C::CLASSES_UPDATE, parameters);
}

void WindowsAnalyticsService::SendDailyWelcomePopupShow() {
    Send(C::DAILY_MODE_POPUP_SHOW);
}

void WindowsAnalyticsService::SendDailyWelcomePopupAction(const std::string& action) {
    Send(C::DAILY_MODE_POPUP_ACTION, Action(action));
}

void WindowsAnalyticsService::SendChangeFontSizePopupOpen() {
    Send(C::FONT_SIZE_SHOW);
}

// Reports the size under font_size_old and has no key for a new size, so the event alone doesn't
// tell whether the size changed.
void WindowsAnalyticsService::SendChangeFontSizePopupClosed(com::orvanta::quintavo::FontSize oldFontSize) {
    EventParameters parameters;
    parameters.Add("font_size_old", FontSizeName(oldFontSize));
    Send(C::FONT_SIZE_CLOSE, parameters);
}

// Both languages go through GetLanguageString and so have the same form, unlike in
// SendLanguageUpdateOnStart. Equal languages are not filtered out.
void WindowsAnalyticsService::SendLanguageUpdate(Orvanta::Localizations::SystemLanguageOrvanta oldLanguage,
                                                 Orvanta::Localizations::SystemLanguageOrvanta newLanguage) {
    using Orvanta::Localizations::AppLocalization;
    EventParameters parameters;
    parameters.Add("old", AppLocalization::GetLanguageString(oldLanguage));
    parameters.Add("new", AppLocalization::GetLanguageString(newLanguage));
    Send(C::LANGUAGE_UPDATE, parameters);
}

// The usual case with a fixed reason; it goes through the general method so that both send the
// same event and keys.
void WindowsAnalyticsService::SendNoConnectionShow(const std::string& placement) {
    SendCustomNoConnectionShow(placement, NO_INTERNET_REASON);
}

// Takes the reason from the caller, for cases other than the one SendNoConnectionShow covers.
void WindowsAnalyticsService::SendCustomNoConnectionShow(const std::string& placement,
                                                         const std::string& reason) {
    EventParameters parameters;
    parameters.Add("reason", reason);
    parameters.Add("placement", placement);
    Send(C::NO_CONNECTION_SHOW, parameters);
}

// The amount is sent for every action as given, including zero or a negative number.
void WindowsAnalyticsService::SendShopAction(const std::string& placement, const std::string& action,
                                             std::int32_t amount) {
    EventParameters parameters;
    parameters.Add("placement", placement);
    parameters.Add("action", action);
    parameters.Add("amount", amount);
    Send(C::SHOP_ACTION, parameters);
}

void WindowsAnalyticsService::SendDailyLevelsWindowOpen() {
    Send(C::DAILY_LEVELS_SHOW);
}

void WindowsAnalyticsService::SendDailyCalendarWindowOpen() {
    Send(C::DAILY_CALENDAR_SHOW);
}

void WindowsAnalyticsService::SendDailyTrophiesWindowOpen() {
    Send(C::DAILY_TROPHIES_SHOW);
}

// Sends the same parameters as SendTrophyClaimed, so the two events can be matched by type and
// month.
void WindowsAnalyticsService::SendTrophyAchieved(std::int32_t type, std::int32_t month) {
    Send(C::TROPHY_ACHIEVE, Trophy(type, month));
}

void WindowsAnalyticsService::SendTrophyClaimed(std::int32_t type, std::int32_t month) {
    Send(C::TROPHY_CLAIM, Trophy(type, month));
}

void WindowsAnalyticsService::SendExitGameWindowOpen() {
    Send(C::EXIT_GAME_POPUP_SHOW);
}

void WindowsAnalyticsService::SendExitGameWindowAction(const std::string& action) {
    Send(C::EXIT_GAME_POPUP_ACTION, Action(action));
}

void WindowsAnalyticsService::SendQuitAppWindowOpen() {
    Send(C::QUIT_APP_POPUP_SHOW);
}

void WindowsAnalyticsService::SendQuitAppWindowAction(const std::string& action) {
    Send(C::QUIT_APP_POPUP_ACTION, Action(action));
}

// The type is also sent with the action event, so a choice can be related to the kind of popup it
// was made in.
void WindowsAnalyticsService::SendStartGamePopupOpen(const std::string& type) {
    EventParameters parameters;
    parameters.Add("type", type);
    Send(C::BLOCK_START_POPUP_SHOW, parameters);
}

// Builds its own set because the helper Action holds the action alone, and this event needs the
// type too.
void WindowsAnalyticsService::SendStartGamePopupAction(const std::string& type, const std::string& action) {
    EventParameters parameters;
    parameters.Add("type", type);
    parameters.Add("action", action);
    Send(C::BLOCK_START_POPUP_ACTION, parameters);
}

// The numbers run against the order of the ranks: gold is 1, silver 2 and bronze 3. Any other
// value gives 0, which is no league's number.
std::int32_t WindowsAnalyticsService::MapRankToLeagueNumber(com::orvanta::quintavo::RankType rank) {
    switch (rank) {
        case com::orvanta::quintavo::RANG_BRONZE:
            return 3;
        case com::orvanta::quintavo::RANG_SILVER:
            return 2;
        case com::orvanta::quintavo::RANG_GOLD:
            return 1;
        default:
            return 0;
    }
}

// ClassLadderName may return no name for a class; the fallback keeps the parameter present with a
// text.
std::string WindowsAnalyticsService::MapClassToString(com::orvanta::quintavo::ClassType type) {
    return Extensions::AnalyticsExtensions::ClassLadderName(type, "Class").value_or("unknown");
}

// The reported words differ from the enumerators: Default becomes "normal" and Middle "medium".
std::string WindowsAnalyticsService::FontSizeName(com::orvanta::quintavo::FontSize size) {
    switch (size) {
        case com::orvanta::quintavo::Default:
            return "normal";
        case com::orvanta::quintavo::Middle:
            return "medium";
        case com::orvanta::quintavo::Large:
            return "large";
        // This is the switch's own fallback, not the enumerator Default handled above.
        default:
            return "unknown";
    }
}

// The Latin layouts are reported in capitals and the Turkish ones in lower case; the texts are
// reported data, so the difference has to be kept.
std::string WindowsAnalyticsService::KeyboardTypeName(KeyboardType type) {
    switch (type) {
        case com::orvanta::quintavo::QWERTY:
            return "QWERTY";
        case com::orvanta::quintavo::QWERTZ:
            return "QWERTZ";
        case com::orvanta::quintavo::AZERTY:
            return "AZERTY";
        // Both Turkish F values share one name, so a change from one to the other is reported with
        // equal old and new texts.
        case com::orvanta::quintavo::TURKISH_F_IOS:
        case com::orvanta::quintavo::TURKISH_F:
            return "turkish_f";
        case com::orvanta::quintavo::TURKISH_Q:
            return "turkish_q";
        // A layout added to the enumeration is reported as "unknown" until it gets a case here.
        default:
            return "unknown";
    }
}

}  // namespace Client::Analytics
