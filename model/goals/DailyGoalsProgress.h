#pragma once

#include <cstdint>

#include "DailyGoals.pb.h"

namespace com::orvanta::quintavo {

// The day's entry of a goal type, or null. The entries are unique by key; should a stored file repeat one,
// the last wins, as it would in a map.
const GoalProgress* FindTodayGoal(const DailyGoalsProgressData& progress, GoalType goalType);
GoalProgress* FindTodayGoal(DailyGoalsProgressData& progress, GoalType goalType);

// Current of the day's goal of that type; 0 when the day has none (and none is made).
int32_t GetProgressByGoal(const DailyGoalsProgressData& progress, GoalType goalType);

// Adds the goal {target, 0, not completed} at the end of the day's goals, unless the type has one already
// (kept as it is) or the day holds four goals or more.
void CreateProgressGoal(DailyGoalsProgressData& progress, GoalType goalType, int32_t target);

}  // namespace com::orvanta::quintavo
