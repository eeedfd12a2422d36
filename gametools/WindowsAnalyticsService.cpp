#include "gametools/WindowsAnalyticsService.h"

#include "core/tools/SessionManager.h"
#include "model/quizzes/ClassesProgress.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Analytics {

using com::orvanta::quintavo::KeyboardType;
using Orvanta::Analytics::AnalyticPlatforms;
using Orvanta::Analytics::AnalyticsManager;
using Orvanta::Analytics::EventParameters;

void WindowsAnalyticsService::SendKeyboardUpdate(KeyboardType oldKeyboardType, KeyboardType newKeyboardType,
                                                 const std::string& placement,
                                                 Orvanta::Localizations::SystemLanguageOrvanta language) {
    EventParameters parameters;
    parameters.Add("old", placement == GAME_SCREEN_PLACEMENT ? std::string("undefined")
                                                             : KeyboardTypeName(oldKeyboardType));
    parameters.Add("new", KeyboardTypeName(newKeyboardType));
    parameters.Add("placement", placement);
    parameters.Add("language", Orvanta::Localizations::AppLocalization::GetLanguageString(language));
    AnalyticsManager::LogEvent(KEYBOARD_UPDATE_EVENT, parameters, AnalyticPlatforms::Firebase);
}

void WindowsAnalyticsService::SendLanguageUpdateOnStart(
    const std::string& deviceLanguage, Orvanta::Localizations::SystemLanguageOrvanta newLanguage) {
    EventParameters parameters;
    parameters.Add("old", deviceLanguage);
    parameters.Add("new", Orvanta::Localizations::AppLocalization::GetLanguageString(newLanguage));
    parameters.Add("session_id", Orvanta::Core::Tools::SessionManager::SessionID());
    AnalyticsManager::LogEvent(LANGUAGE_UPDATE_EVENT, parameters, AnalyticPlatforms::Firebase, true);
}

void WindowsAnalyticsService::SendStatisticsWindowOpen() {
    AnalyticsManager::LogEvent("statistics_show", {}, AnalyticPlatforms::Firebase);
}

namespace {

EventParameters QuizParameters(std::int64_t themeId, std::int32_t level) {
    EventParameters parameters;
    parameters.Add("theme_id", std::to_string(themeId));
    parameters.Add("level", level);
    return parameters;
}

}  // namespace

void WindowsAnalyticsService::SendShowQuizMistakePopup(std::int64_t themeId, std::int32_t level) {
    AnalyticsManager::LogEvent("quiz_mistake_show", QuizParameters(themeId, level),
                               AnalyticPlatforms::Firebase);
}

void WindowsAnalyticsService::SendQuizMistakePopupAction(const std::string& action, std::int64_t themeId,
                                                         std::int32_t level) {
    EventParameters parameters;
    parameters.Add("action", action);
    parameters.Add("theme_id", std::to_string(themeId));
    parameters.Add("level", level);
    AnalyticsManager::LogEvent("quiz_mistake_action", parameters, AnalyticPlatforms::Firebase);
}

void WindowsAnalyticsService::SendQuizCompletedShow(std::int64_t themeId, std::int32_t level) {
    AnalyticsManager::LogEvent("quiz_completed_show", QuizParameters(themeId, level),
                               AnalyticPlatforms::Firebase);
}

void WindowsAnalyticsService::SendQuizCompletedAction(std::int64_t themeId, std::int32_t level) {
    AnalyticsManager::LogEvent("quiz_completed_action", QuizParameters(themeId, level),
                               AnalyticPlatforms::Firebase);
}

void WindowsAnalyticsService::SendOpenMenuWindow() {
    AnalyticsManager::LogEvent("main_screen_show", {}, AnalyticPlatforms::Firebase);
}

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
    AnalyticsManager::LogEvent("game_start_touch", parameters, AnalyticPlatforms::Firebase);
}

namespace {

void AddLeaguePlaces(EventParameters& parameters, const std::string& placement,
                     com::orvanta::quintavo::RankType rankType, std::int32_t leaguePosition,
                     std::int32_t totalPosition) {
    parameters.Add("placement", placement);
    parameters.Add("league_number", 3 - static_cast<std::int32_t>(rankType));
    parameters.Add("league_position", leaguePosition);
    parameters.Add("total_position", totalPosition);
}

std::string ClassText(com::orvanta::quintavo::ClassType type) {
    for (const auto& [value, name] : com::orvanta::quintavo::ClassDisplayNames())
        if (value == type)
            return name;
    return com::orvanta::quintavo::ClassType_Name(type);
}

}  // namespace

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
    AddLeaguePlaces(parameters, placement, rankType, leaguePosition, totalPosition);
    AnalyticsManager::LogEvent("leaderboard_show", parameters, AnalyticPlatforms::Firebase);
}

void WindowsAnalyticsService::SendLeaderboardWindowShowWithoutThemeParams(
    const std::string& placement, com::orvanta::quintavo::RankType rankType, std::int32_t leaguePosition,
    std::int32_t totalPosition) {
    EventParameters parameters;
    AddLeaguePlaces(parameters, placement, rankType, leaguePosition, totalPosition);
    AnalyticsManager::LogEvent("leaderboard_show", parameters, AnalyticPlatforms::Firebase);
}

void WindowsAnalyticsService::SendChangeNamePopupShow(const std::string& userName) {
    EventParameters parameters;
    parameters.Add("userName", userName);
    AnalyticsManager::LogEvent("name_show", parameters, AnalyticPlatforms::Firebase);
}

void WindowsAnalyticsService::SendChangeNamePopupAction(const std::string& userName,
                                                        const std::string& action) {
    EventParameters parameters;
    parameters.Add("userName", userName);
    parameters.Add("action", action);
    AnalyticsManager::LogEvent("name_action", parameters, AnalyticPlatforms::Firebase);
}

void WindowsAnalyticsService::SendClassesOpen() {
    AnalyticsManager::LogEvent("classes_open", EventParameters{}, AnalyticPlatforms::Firebase);
}

void WindowsAnalyticsService::SendClassesUpdated(com::orvanta::quintavo::ClassType oldClass,
                                                 com::orvanta::quintavo::ClassType newClass) {
    EventParameters parameters;
    parameters.Add("old_classes", ClassText(oldClass));
    parameters.Add("new_classes", ClassText(newClass));
    AnalyticsManager::LogEvent("classes_update", parameters, AnalyticPlatforms::Firebase);
}

void WindowsAnalyticsService::SendDailyWelcomePopupShow() {
    AnalyticsManager::LogEvent("daily_mode_popup_show", {}, AnalyticPlatforms::Firebase);
}

void WindowsAnalyticsService::SendDailyWelcomePopupAction(const std::string& action) {
    EventParameters parameters;
    parameters.Add("action", action);
    AnalyticsManager::LogEvent("daily_mode_popup_action", parameters, AnalyticPlatforms::Firebase);
}

void WindowsAnalyticsService::SendChangeFontSizePopupOpen() {
    AnalyticsManager::LogEvent(FONT_SIZE_SHOW_EVENT, EventParameters{}, AnalyticPlatforms::Firebase);
}

void WindowsAnalyticsService::SendChangeFontSizePopupClosed(com::orvanta::quintavo::FontSize oldFontSize) {
    EventParameters parameters;
    parameters.Add("font_size_old", FontSizeName(oldFontSize));
    AnalyticsManager::LogEvent(FONT_SIZE_CLOSE_EVENT, parameters, AnalyticPlatforms::Firebase);
}

void WindowsAnalyticsService::SendLanguageUpdate(Orvanta::Localizations::SystemLanguageOrvanta oldLanguage,
                                                 Orvanta::Localizations::SystemLanguageOrvanta newLanguage) {
    using Orvanta::Localizations::AppLocalization;
    EventParameters parameters;
    parameters.Add("old", AppLocalization::GetLanguageString(oldLanguage));
    parameters.Add("new", AppLocalization::GetLanguageString(newLanguage));
    AnalyticsManager::LogEvent(LANGUAGE_UPDATE_EVENT, parameters, AnalyticPlatforms::Firebase);
}

void WindowsAnalyticsService::SendNoConnectionShow(const std::string& placement) {
    SendCustomNoConnectionShow(placement, NO_INTERNET_REASON);
}

void WindowsAnalyticsService::SendCustomNoConnectionShow(const std::string& placement,
                                                         const std::string& reason) {
    EventParameters parameters;
    parameters.Add("reason", reason);
    parameters.Add("placement", placement);
    AnalyticsManager::LogEvent(NO_CONNECTION_SHOW_EVENT, parameters, AnalyticPlatforms::Firebase);
}

void WindowsAnalyticsService::SendShopAction(const std::string& placement, const std::string& action,
                                             std::int32_t amount) {
    EventParameters parameters;
    parameters.Add("placement", placement);
    parameters.Add("action", action);
    parameters.Add("amount", amount);
    AnalyticsManager::LogEvent("shop_action", parameters, AnalyticPlatforms::Firebase);
}

std::string WindowsAnalyticsService::FontSizeName(com::orvanta::quintavo::FontSize size) {
    switch (size) {
        case com::orvanta::quintavo::Default:
            return "normal";
        case com::orvanta::quintavo::Middle:
            return "medium";
        case com::orvanta::quintavo::Large:
            return "large";
        default:
            return "unknown";
    }
}

std::string WindowsAnalyticsService::KeyboardTypeName(KeyboardType type) {
    switch (type) {
        case com::orvanta::quintavo::QWERTY:
            return "QWERTY";
        case com::orvanta::quintavo::QWERTZ:
            return "QWERTZ";
        case com::orvanta::quintavo::AZERTY:
            return "AZERTY";
        case com::orvanta::quintavo::TURKISH_F_IOS:
        case com::orvanta::quintavo::TURKISH_F:
            return "turkish_f";
        case com::orvanta::quintavo::TURKISH_Q:
            return "turkish_q";
        default:
            return "unknown";
    }
}

}  // namespace Client::Analytics
