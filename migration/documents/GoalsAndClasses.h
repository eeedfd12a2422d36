#pragma once

#include <string_view>
#include <tuple>

#include "migration/records/PersistData.h"

// The previous edition's daily-goals and classes documents: every member text, read and written unchanged.
namespace Client::Scripts::React::Models::PersistFiles {

using Serialization::LegacyField;
using Serialization::Text;

// What each text holds is read by ReactJsonExtensions::ToGoalsData.
struct PersistGoals : SpecialClass::PersistData {
    static constexpr std::string_view JsonDocument = "persist-goals";

    Text GoalsLevel;       // whole number
    Text AnimateQuiz;      // flag, the text 1 counting as true
    Text TodayGoalsLevel;  // whole number
    Text GoalsLevelState;  // JSON text of the goals-level state
    Text PointsClaimed;    // flag, the text 1 counting as true
    Text Date;             // the goals' day, between double quotes
    Text GoalsIndex;       // whole number
    Text TodayGoals;       // JSON text: goal name to the goal's progress

    static constexpr auto JsonFields() {
        using D = PersistGoals;
        return std::tuple_cat(PersistData::JsonFields(),
                              std::tuple{
                                  LegacyField("goalsLevel", &D::GoalsLevel),
                                  LegacyField("animateQuiz", &D::AnimateQuiz),
                                  LegacyField("todayGoalsLevel", &D::TodayGoalsLevel),
                                  LegacyField("goalsLevelState", &D::GoalsLevelState),
                                  LegacyField("pointsClaimed", &D::PointsClaimed),
                                  LegacyField("date", &D::Date),
                                  LegacyField("goalsIndex", &D::GoalsIndex),
                                  LegacyField("todayGoals", &D::TodayGoals),
                              });
    }
};

struct PersistClasses : SpecialClass::PersistData {
    static constexpr std::string_view JsonDocument = "persist-classes";

    Text ClassesConfig;
    Text TutorShown;  // read by the flag rule: the classes tutorial was shown
    Text ShowTooltip;
    Text TooltipShown;

    static constexpr auto JsonFields() {
        using D = PersistClasses;
        return std::tuple_cat(PersistData::JsonFields(), std::tuple{
                                                             LegacyField("classesConfig", &D::ClassesConfig),
                                                             LegacyField("tutorShown", &D::TutorShown),
                                                             LegacyField("showTooltip", &D::ShowTooltip),
                                                             LegacyField("tooltipShown", &D::TooltipShown),
                                                         });
    }
};

}  // namespace Client::Scripts::React::Models::PersistFiles
