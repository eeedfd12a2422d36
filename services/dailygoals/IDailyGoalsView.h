#pragma once

#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "services/dailygoals/DailyGoalsViewData.h"

namespace Client::Scripts::DataManger::Services {

// A goals card as the goals service drives it; the screens implement it.
class IDailyGoalsView {
  public:
    virtual ~IDailyGoalsView() = default;
    // The card's key in the service; a later card of the same key takes the place of an earlier one.
    virtual std::string ViewId() const = 0;
    // Shows the rows and the status (false: the feature is off and the card hides its content).
    virtual void EnableView(bool enabled) = 0;
    virtual void Initialize(const std::vector<DailyGoalInfoData>& infos) = 0;
    // Changes shown on another card: applied at once, without animation.
    virtual void SetNewInfo(const std::vector<DailyGoalChangeInfoData>& infos,
                            TypeStatusDailyGoalsView status) = 0;
    virtual void SetTimerText(const std::string& text) = 0;
    // The player asks for the quiz.
    virtual engine::Event<>& OnPlayQuiz() = 0;
};

}  // namespace Client::Scripts::DataManger::Services
