/*
 * Holds the daily-goals state as nested records: the main one carries the persisted-state marker
 * through its base, a map of goal progress by name and a small record of day streaks. Every type
 * lists its members in JsonFields(), through which nested records are read and written in turn.
 * The records only store values; nothing here keeps counters, flags and levels in step with each
 * other.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "migration/records/PersistData.h"

namespace Client::Scripts::React::Data {

using Serialization::LegacyField;

// The progress of one daily goal.
struct GoalProgress {
    std::int32_t TargetCount = 0;
    std::int32_t Counter = 0;
    // Stored on its own and not derived from Counter and TargetCount, so code that changes the
    // counter must set this too.
    bool Completed = false;

    static constexpr auto JsonFields() {
        return std::tuple{LegacyField("targetCount", &GoalProgress::TargetCount),
                          LegacyField("counter", &GoalProgress::Counter),
                          LegacyField("completed", &GoalProgress::Completed)};
    }
};

// Two separate counters of consecutive days; neither resets the other here.
struct GoalsLevelState {
    std::int32_t CompletedInARow = 0;
    std::int32_t IncompletedInARow = 0;

    static constexpr auto JsonFields() {
        return std::tuple{LegacyField("completedInARow", &GoalsLevelState::CompletedInARow),
                          LegacyField("incompletedInARow", &GoalsLevelState::IncompletedInARow)};
    }
};

// The previous edition's daily-goals state, from the goals backup or converted from the goals document.
struct RGoalsData : Models::SpecialClass::PersistData {
    Serialization::Text Date;  // the day the goals belong to
    std::int32_t GoalsIndex = 0;
    std::int32_t GoalsLevel = 0;
    // Absent and empty are different states: absent means no map was given, empty means a map
    // without goals.
    std::optional<Serialization::Dictionary<std::string, GoalProgress>> TodayGoals;  // by goal name
    bool AnimateQuiz = false;
    std::int32_t TodayGoalsLevel = 0;
    // The type is written with Data:: because the member has the same name; unqualified, the name
    // would change its meaning within the class and the declaration would be ill-formed.
    std::optional<Data::GoalsLevelState> GoalsLevelState;
    bool PointsClaimed = false;

    static constexpr auto JsonFields() {
        using R = RGoalsData;
        // This JsonFields() hides the one of the base, so the base's fields must be joined in by
        // name or "_persist" would be lost.
        return std::tuple_cat(PersistData::JsonFields(),
                              std::tuple{
                                  LegacyField("date", &R::Date),
                                  LegacyField("goalsIndex", &R::GoalsIndex),
                                  LegacyField("goalsLevel", &R::GoalsLevel),
                                  LegacyField("todayGoals", &R::TodayGoals),
                                  LegacyField("animateQuiz", &R::AnimateQuiz),
                                  LegacyField("todayGoalsLevel", &R::TodayGoalsLevel),
                                  LegacyField("goalsLevelState", &R::GoalsLevelState),
                                  LegacyField("pointsClaimed", &R::PointsClaimed),
                              });
    }
};

}  // namespace Client::Scripts::React::Data
