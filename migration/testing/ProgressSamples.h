/*
 * Holds the progress states that conversion tests start from, with the functions that write them
 * as documents. The samples for whole documents have defaults for their fields, so a test can
 * change the fields it is about and leave the rest. Goals and leaderboard samples each feed a
 * persist writer and a backup writer, which lets a test compare what is read from either. The
 * LegacyForm argument picks how a document is spelled, while the sample's values stay the same.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "migration/testing/DocumentWriter.h"
#include "migration/testing/LevelSamples.h"

namespace Client::Scripts::React::Testing {

// Name becomes the key in todayGoals and is not a member of the goal's own record.
struct GoalSample {
    std::string Name;
    std::int32_t TargetCount = 0;
    std::int32_t Counter = 0;
    // Stored by itself, not derived from the counts, so keep the three in agreement: 3 of 3 is
    // completed, 7 of 20 is not.
    bool Completed = false;
};

// The daily-goals state ("persist-goals", and the goals backup).
struct GoalsSample {
    std::string Date = "2024-03-05";
    std::int32_t GoalsIndex = 2;
    std::int32_t GoalsLevel = 1;
    std::vector<GoalSample> TodayGoals{{"words_solved", 20, 7, false}, {"hints_used", 3, 3, true}};
    bool AnimateQuiz = true;
    std::int32_t TodayGoalsLevel = 1;
    std::int32_t CompletedInARow = 3;
    std::int32_t IncompletedInARow = 0;
    bool PointsClaimed = false;
};
std::string WritePersistGoals(const GoalsSample& goals, LegacyForm form);
std::string WriteBackupGoals(const GoalsSample& goals, LegacyForm form);

struct OpponentSample {
    std::string Name;
    std::int32_t Points = 0;
    std::int32_t MaxLevel = 0;
    // Also supplies the localized name and, by its first character, the class letter.
    std::string ClassName = "novice";
};

// The leaderboard ("persist-leaderBoard", and the leaderboard backup).
struct LeaderboardSample {
    std::int32_t UserPoints = 1250;
    std::string UserRank = "gold";
    std::string PreviosRank = "silver";
    std::int32_t PreviosPoints = 900;
    std::string UserName = "Ada";
    std::vector<OpponentSample> Users{{"Bea", 1400, 210, "expert"}, {"Cy", 800, 120, "novice"}};
    // Needs 64 bits, since the default is far beyond the range of a 32-bit integer.
    std::int64_t LastLeaderboardUpdate = 1709600000000;
};
std::string WritePersistLeaderBoard(const LeaderboardSample& leaderboard, LegacyForm form);
std::string WriteBackupLeaderboard(const LeaderboardSample& leaderboard, const std::string& sessionDate,
                                   LegacyForm form);

// The French keyboard choice backup ("backup/<language>/frenchKeyboardType.data").
std::string WriteKeyboardTypeBackup(const std::string& code, LegacyForm form);

// The level backup: the main level, and the daily one when given.
std::string WriteLevelsBackup(const LevelSample& level, const std::optional<LevelSample>& daily,
                              LegacyForm form);

struct QuestionSample {
    std::string KeyText;  // the question's key in the map; a key that is no number fails the conversion
    std::int64_t Key = 0;
    std::int32_t Prior = 0;
    // Optional, so that a sample can stand for a question that has no text.
    std::optional<std::string> Question;
    std::vector<std::string> Answers;
    // Counts from zero into Answers: 1 picks "Jupiter" in the first default question, 2 picks "The
    // Sun" in the second.
    std::int32_t RAnswerIndex = 0;
    std::int64_t LastUpdate = 0;
};

struct QuizStateSample {
    // The key of this state in the written map, so it must differ between the states of one
    // sample.
    std::string Language = "en";
    std::int64_t QuizId = 300;
    std::optional<std::int64_t> LastOpenedQuizId = 12;
    std::int32_t QuizQuestionIndex = 1;
    // Four entries, as many as the default questions have answers.
    std::vector<std::string> CurrAnswersState{"checked", "inactive", "active", "incorrect"};
    std::int32_t QuizzesCompleted = 4;
    std::int32_t QuizQuestionsCompleted = 37;
    bool FiftyUsed = true;
    // Equal to QuizId by default but written separately, inside currQuizData.
    std::int64_t CurrQuizKey = 300;
    std::int32_t CurrQuizThemeIndex = 2;
    std::int32_t CurrQuizPrior = 5;
    std::vector<QuestionSample> Questions{
        {"31", 31, 1, "Largest planet?", {"Mars", "Jupiter", "Venus", "Mercury"}, 1, 1700000000031},
        {"32", 32, 2, "Closest star?", {"Sirius", "Vega", "The Sun", "Rigel"}, 2, 1700000000032},
    };
    std::int32_t CurrQuizIndex = 3;
};

// The quiz progress per language ("persist-quiz").
struct QuizSample {
    // One English state by default; an empty list gives an empty map.
    std::vector<QuizStateSample> Languages{QuizStateSample{}};
};
std::string WritePersistQuiz(const QuizSample& quiz, LegacyForm form);

// The remote-configured daily-goals rules (the legacy remote configuration's dailyGoalsConfig text).
struct GoalsConfigSample {
    // The names mix letter cases: "hints_used" here has its thresholds under "Hints_Used" below,
    // so a lookup between the two has to ignore case to find them.
    std::vector<std::vector<std::string>> Goals{{"basic_levels", "words_solved"},
                                                {"Quiz_Solved", "hints_used"}};
    std::vector<std::pair<std::string, std::vector<std::int32_t>>> Metrics{{"words_solved", {10, 20, 30}},
                                                                           {"Hints_Used", {1, 2, 3}}};
    std::int32_t DaysToIncreaseLevel = 3;
    std::int32_t DaysToReduceLevel = 2;
    std::int32_t NoSessionDaysToReduceLevel = 5;
};
std::string WriteGoalsConfig(const GoalsConfigSample& config, LegacyForm form);

// The remote-configured content groups per language key (the urlsConfig text).
struct UrlsSample {
    // Becomes the top-level key of the config and is not a member of the record.
    std::string Language = "en";
    std::string DailyGroup = "daily_en";
    std::string DailyStartDate = "2023-01-01";
    std::string BooksGroup = "books_en";
    std::string QuizGroup = "quiz_en";
    bool DailyGoals = true;
};
std::string WriteUrlsConfig(const std::vector<UrlsSample>& languages, LegacyForm form);

}  // namespace Client::Scripts::React::Testing
