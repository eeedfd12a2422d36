#pragma once

#include <string>
#include <string_view>

#include "platform/analytics/AnalyticsEventRecorder.h"

namespace Orvanta::Analytics::Services {

// The analytics events of a level's start and end and of its result screens. Each event carries a copy of the
// level's base parameters into which the additional parameters are written, replacing equal names. Holds no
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
    // "action" is added only where the additional parameters do not name one.
    void SendWinScreenAction(std::string_view action, const LevelProgressionEventParams& eventParams,
                             const EventParameters& additionalParams = {});
    // The given parameters alone, without a level's.
    void SendOutOfLivesPopupShow(const EventParameters& additionalParams = {});
    // "action", which the given parameters may replace.
    void SendOutOfLivesPopupAction(std::string_view action, const EventParameters& additionalParams = {});

  private:
    static EventParameters Merged(const LevelProgressionEventParams& eventParams,
                                  const EventParameters& additionalParams);
    static void Send(std::string name, const LevelProgressionEventParams& eventParams,
                     const EventParameters& additionalParams);
};

}  // namespace Orvanta::Analytics::Services
