/*
 * Finds, reads and creates the day's goals, stored as a repeated list of key and value entries.
 * Reading and creating both go through FindTodayGoal, so they agree on which entry counts.
 */
#include "model/goals/DailyGoalsProgress.h"

#include <algorithm>

namespace com::orvanta::quintavo {

namespace {

// Searches from the back, so the last of several equal keys is found first. As a template it
// serves both the const and the mutable list.
template <class Entries>
auto FindLast(Entries& entries, GoalType goalType) {
    return std::find_if(entries.rbegin(), entries.rend(), [goalType](const auto& entry) {
        return entry.key() == static_cast<int32_t>(goalType);
    });
}

}  // namespace

const GoalProgress* FindTodayGoal(const DailyGoalsProgressData& progress, GoalType goalType) {
    const auto found = FindLast(progress.todaygoals(), goalType);
    return found != progress.todaygoals().rend() ? &found->value() : nullptr;
}

GoalProgress* FindTodayGoal(DailyGoalsProgressData& progress, GoalType goalType) {
    auto& entries = *progress.mutable_todaygoals();
    const auto found = FindLast(entries, goalType);
    return found != entries.rend() ? found->mutable_value() : nullptr;
}

int32_t GetProgressByGoal(const DailyGoalsProgressData& progress, GoalType goalType) {
    const GoalProgress* goal = FindTodayGoal(progress, goalType);
    return goal ? goal->current() : 0;
}

void CreateProgressGoal(DailyGoalsProgressData& progress, GoalType goalType, int32_t target) {
    // More than 3 means four entries are already there; the count includes any repeated keys.
    if (progress.todaygoals_size() > 3 || FindTodayGoal(progress, goalType)) {
        return;
    }
    auto* entry = progress.add_todaygoals();
    entry->set_key(goalType);
    GoalProgress& goal = *entry->mutable_value();
    goal.set_target(target);
    goal.set_current(0);
    goal.set_iscompleted(false);
}

}  // namespace com::orvanta::quintavo
