#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Quizzes.pb.h"

namespace Client::Analytics::Extensions::AnalyticsExtensions {

// The class's analytics name: the ten lettered classes as `letterWord` and the letter ("Grade A", "Class J"),
// the titled ones by their title ("Candidate Expert" ... "Senior Magister"); none outside the ladder.
std::optional<std::string> ClassLadderName(com::orvanta::quintavo::ClassType type,
                                           std::string_view letterWord);

// The "classes" default parameter: "Grade J" ... "Grade A", then the titles; "Grade J" outside the ladder.
std::string ToAnalyticsString(com::orvanta::quintavo::ClassType type);
// "none", "setting", "progress_restart".
std::string ToAnalyticsString(com::orvanta::quintavo::RestartQuizReason reason);

}  // namespace Client::Analytics::Extensions::AnalyticsExtensions
