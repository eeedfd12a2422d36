#include "platform/analytics/services/LevelProgressionAnalytics.h"

#include <utility>

namespace Orvanta::Analytics::Services {

EventParameters LevelProgressionAnalytics::Merged(const LevelProgressionEventParams& eventParams,
                                                  const EventParameters& additionalParams) {
    EventParameters parameters = eventParams.BaseParams;
    for (const auto& [name, value] : additionalParams)
        parameters.insert_or_assign(name, value);
    return parameters;
}

void LevelProgressionAnalytics::Send(std::string name, const LevelProgressionEventParams& eventParams,
                                     const EventParameters& additionalParams) {
    AnalyticsEventRecorder::Send(std::move(name), Merged(eventParams, additionalParams));
}

void LevelProgressionAnalytics::SendStartGame(const LevelProgressionEventParams& eventParams,
                                              const EventParameters& additionalParams) {
    Send("game_start", eventParams, additionalParams);
}

void LevelProgressionAnalytics::SendRestartGame(const LevelProgressionEventParams& eventParams,
                                                const EventParameters& additionalParams) {
    Send("game_restart", eventParams, additionalParams);
}

void LevelProgressionAnalytics::SendContinueGame(const LevelProgressionEventParams& eventParams,
                                                 const EventParameters& additionalParams) {
    Send("game_continue", eventParams, additionalParams);
}

void LevelProgressionAnalytics::SendQuitGame(const LevelProgressionEventParams& eventParams,
                                             const EventParameters& additionalParams) {
    Send("game_quit", eventParams, additionalParams);
}

void LevelProgressionAnalytics::SendFailGame(const LevelProgressionEventParams& eventParams,
                                             const EventParameters& additionalParams) {
    Send("game_fail", eventParams, additionalParams);
}

void LevelProgressionAnalytics::SendWinGame(const LevelProgressionEventParams& eventParams,
                                            const EventParameters& additionalParams) {
    Send("game_win", eventParams, additionalParams);
}

void LevelProgressionAnalytics::SendWinScreenShow(const LevelProgressionEventParams& eventParams,
                                                  const EventParameters& additionalParams) {
    Send("win_screen_show", eventParams, additionalParams);
}

void LevelProgressionAnalytics::SendWinScreenAction(std::string_view action,
                                                    const LevelProgressionEventParams& eventParams,
                                                    const EventParameters& additionalParams) {
    EventParameters parameters = Merged(eventParams, additionalParams);
    parameters.try_emplace("action", std::string(action));
    AnalyticsEventRecorder::Send("win_screen_action", std::move(parameters));
}

void LevelProgressionAnalytics::SendOutOfLivesPopupShow(const EventParameters& additionalParams) {
    AnalyticsEventRecorder::Send("out_of_lives_popup_show", additionalParams);
}

void LevelProgressionAnalytics::SendOutOfLivesPopupAction(std::string_view action,
                                                          const EventParameters& additionalParams) {
    EventParameters parameters;
    parameters.insert_or_assign("action", std::string(action));
    for (const auto& [name, value] : additionalParams)
        parameters.insert_or_assign(name, value);
    AnalyticsEventRecorder::Send("out_of_lives_popup_action", std::move(parameters));
}

}  // namespace Orvanta::Analytics::Services
