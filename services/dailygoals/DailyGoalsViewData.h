#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Client::Scripts::DataManger::Services {

// What a goals card shows: before the quiz, the quiz's arrival (animated once), the quiz, the day's
// completion (animated once), completed.
enum class TypeStatusDailyGoalsView : std::uint8_t {
    BeforeQuiz = 0,
    QuizAnimation = 1,
    Quiz = 2,
    CompletedAnimation = 3,
    Completed = 4,
};

// One row of a card: the goal type's number, its title, the value shown and the target.
struct DailyGoalInfoData {
    std::int32_t ID = 0;
    std::string Title;
    std::int32_t TargetValue = 0;
    std::int32_t MaxValue = 0;

    bool operator==(const DailyGoalInfoData&) const = default;
};

// A row's amount counted since the cards last showed it.
struct DailyGoalChangeInfoData {
    std::int32_t ID = 0;
    std::int32_t NewValue = 0;

    bool operator==(const DailyGoalChangeInfoData&) const = default;
};

struct GoalsChangeView {
    TypeStatusDailyGoalsView Status = TypeStatusDailyGoalsView::BeforeQuiz;
    std::vector<DailyGoalChangeInfoData> Infos;

    bool operator==(const GoalsChangeView&) const = default;
};

}  // namespace Client::Scripts::DataManger::Services
