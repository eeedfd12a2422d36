#pragma once

#include <string>
#include <string_view>

#include "platform/analytics/AnalyticsEventRecorder.h"

namespace Orvanta::Analytics::Services {

// The analytics events of a level's start and end and of its result screens, to Firebase with the common
// parameters. Each event carries a copy of the level's base parameters into which the additional parameters
// are written, replacing equal names; "action" and "reason" are added only where those name none. Holds no
// state.
class LevelProgressionAnalytics {
  public:
    // The base parameters of every level event for the current level.
    struct LevelProgressionEventParams {
        explicit LevelProgressionEventParams(EventParameters baseParams = {})
            : BaseParams(std::move(baseParams)) {}
        EventParameters BaseParams;
    };

    void SendStartGame(const LevelProgressionEventParams& eventParams,
                       const EventParameters& additionalParams = {});
    void SendRestartGame(const LevelProgressionEventParams& eventParams,
                         const EventParameters& additionalParams = {});
    void SendContinueGame(const LevelProgressionEventParams& eventParams,
                          const EventParameters& additionalParams = {});
    void SendQuitGame(const LevelProgressionEventParams& eventParams,
                      const EventParameters& additionalParams = {});
    void SendFailGame(const LevelProgressionEventParams& eventParams,
                      const EventParameters& additionalParams = {});
    void SendWinGame(const LevelProgressionEventParams& eventParams,
                     const EventParameters& additionalParams = {});
    void SendWinScreenShow(const LevelProgressionEventParams& eventParams,
                           const EventParameters& additionalParams = {});
    void SendWinScreenAction(std::string_view action, const LevelProgressionEventParams& eventParams,
                             const EventParameters& additionalParams = {});
    void SendLoseScreenShow(std::string_view reason, const LevelProgressionEventParams& eventParams,
                            const EventParameters& additionalParams = {});
    // "action", then "reason".
    void SendLoseScreenAction(std::string_view reason, std::string_view action,
                              const LevelProgressionEventParams& eventParams,
                              const EventParameters& additionalParams = {});
    // The given parameters alone, without a level's.
    void SendOutOfLivesPopupShow(const EventParameters& additionalParams = {});
    // "action", which the given parameters may replace.
    void SendOutOfLivesPopupAction(std::string_view action, const EventParameters& additionalParams = {});

  private:
    static EventParameters Merged(const LevelProgressionEventParams& eventParams,
                                  const EventParameters& additionalParams);
    // The merged set, with the parameters of unlessGiven whose names it does not hold yet.
    static void Send(std::string_view name, const LevelProgressionEventParams& eventParams,
                     const EventParameters& additionalParams, const EventParameters& unlessGiven = {});
    static void Send(std::string_view name, const EventParameters& parameters);
};

}  // namespace Orvanta::Analytics::Services
