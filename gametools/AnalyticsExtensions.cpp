/*
 * Turns the quiz enums into the texts that analytics reports. A class's number is looked up first
 * among the letters and then among the titles, so the order of both tables is part of the result.
 */
#include "gametools/AnalyticsExtensions.h"

#include <array>

#include "model/quizzes/QuizLevelProgress.h"

namespace Client::Analytics::Extensions::AnalyticsExtensions {

namespace pb = com::orvanta::quintavo;

namespace {

// The lettered classes, from the lowest (0) up.
constexpr std::string_view LETTERS = "JIHGFEDCBA";
// Continues the numbering after the ten letters: number 10 is "Candidate Expert" and 18 is "Senior
// Magister".
constexpr std::array<const char*, 9> TITLES = {
    "Candidate Expert",   "Expert",   "Senior Expert",   "Candidate Master", "Master", "Senior Master",
    "Candidate Magister", "Magister", "Senior Magister",
};

}  // namespace

std::optional<std::string> ClassLadderName(pb::ClassType type, std::string_view letterWord) {
    const auto index = static_cast<int>(type);
    if (index >= 0 && index < static_cast<int>(LETTERS.size()))
        return std::string(letterWord) + " " + LETTERS[static_cast<std::size_t>(index)];
    // Negative numbers stay negative here and fail the next check, as 19 does by giving 9.
    const int title = index - static_cast<int>(LETTERS.size());
    if (title >= 0 && title < static_cast<int>(TITLES.size()))
        return TITLES[static_cast<std::size_t>(title)];
    return std::nullopt;
}

std::string ToAnalyticsString(pb::ClassType type) {
    return ClassLadderName(type, "Grade").value_or("Grade J");
}

std::string ToAnalyticsString(pb::RestartQuizReason reason) {
    return pb::RestartReasonText(reason);
}

}  // namespace Client::Analytics::Extensions::AnalyticsExtensions
