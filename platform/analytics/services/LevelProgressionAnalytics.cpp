/*
 * Turns each moment of a level into an event name and one parameter set, and logs it to Firebase
 * through the analytics manager. Level and result-screen events go through the Send that takes the
 * event parameters, which merges the sets, fills in fallback values and ends in the Send that
 * takes a finished set. The out-of-lives popup events belong to no level and go straight to the
 * latter. Nothing is remembered between calls, so the caller passes the level's base parameters
 * each time.
 */
#include "platform/analytics/services/LevelProgressionAnalytics.h"

#include <utility>

#include "platform/analytics/AnalyticsManager.h"

namespace Orvanta::Analytics::Services {

// Works on a copy, so the caller's base parameters can serve the next event unchanged. A base of
// level 3 and mode "a" with an additional mode "b" gives level 3 and mode "b".
EventParameters LevelProgressionAnalytics::Merged(const LevelProgressionEventParams& eventParams,
                                                  const EventParameters& additionalParams) {
    EventParameters parameters = eventParams.BaseParams;
    for (const auto& [name, value] : additionalParams)
        parameters.insert_or_assign(name, value);
    return parameters;
}

// Both kinds of event leave through here, so the choice of platform is made in one place.
void LevelProgressionAnalytics::Send(std::string_view name, const EventParameters& parameters) {
    AnalyticsManager::LogEvent(name, parameters, AnalyticPlatforms::Firebase);
}

void LevelProgressionAnalytics::Send(std::string_view name, const LevelProgressionEventParams& eventParams,
                                     const EventParameters& additionalParams,
                                     const EventParameters& unlessGiven) {
    EventParameters parameters = Merged(eventParams, additionalParams);
    // try_emplace leaves an existing entry alone, so these values are fallbacks: a name found in
    // either the base or the additional parameters keeps its value there.
    for (const auto& [parameter, value] : unlessGiven)
        parameters.try_emplace(parameter, value);
    Send(name, parameters);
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

// Reports the win alone; the win screen has its own event, which the caller sends with
// SendWinScreenShow.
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
    Send("win_screen_action", eventParams, additionalParams, {{"action", std::string(action)}});
}

void LevelProgressionAnalytics::SendLoseScreenShow(std::string_view reason,
                                                   const LevelProgressionEventParams& eventParams,
                                                   const EventParameters& additionalParams) {
    Send("lose_screen_show", eventParams, additionalParams, {{"reason", std::string(reason)}});
}

void LevelProgressionAnalytics::SendLoseScreenAction(std::string_view reason, std::string_view action,
                                                     const LevelProgressionEventParams& eventParams,
                                                     const EventParameters& additionalParams) {
    // The two fallbacks work independently: additional parameters that name only "reason" replace
    // the reason and still leave the action given here.
    Send("lose_screen_action", eventParams, additionalParams,
         {{"action", std::string(action)}, {"reason", std::string(reason)}});
}

void LevelProgressionAnalytics::SendOutOfLivesPopupShow(const EventParameters& additionalParams) {
    // The set is passed on as given, so with the default argument it is empty when it reaches the
    // manager.
    Send("out_of_lives_popup_show", additionalParams);
}

void LevelProgressionAnalytics::SendOutOfLivesPopupAction(std::string_view action,
                                                          const EventParameters& additionalParams) {
    EventParameters parameters;
    // Written before the loop so that an additional "action" overwrites it; the screen events
    // reach the same precedence the other way round, by adding theirs last and only if absent.
    parameters.insert_or_assign("action", std::string(action));
    for (const auto& [name, value] : additionalParams)
        parameters.insert_or_assign(name, value);
    Send("out_of_lives_popup_action", parameters);
}

}  // namespace Orvanta::Analytics::Services
