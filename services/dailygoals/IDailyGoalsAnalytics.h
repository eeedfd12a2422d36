#pragma once

#include <cstdint>

namespace Client::Scripts::DataManger::Services {

// The goal events of the game's analytics.
class IDailyGoalsAnalytics {
  public:
    virtual ~IDailyGoalsAnalytics() = default;
    // "goal_completed" with "type", the goal type's name.
    virtual void SendGoalCompleted(std::int32_t goalType) = 0;
    // "goals_all_completed".
    virtual void SendGoalsCompleted() = 0;
};

}  // namespace Client::Scripts::DataManger::Services
