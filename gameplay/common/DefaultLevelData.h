#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/records/QuestionData.h"

namespace Client::Scripts::Data {

// A level's prepared board: the clues' cells and the phrase wrapped into screen rows of words.
struct DefaultLevelData {
    // Some clue answer has 9 or more letters, so the win screen lays its rows out for long answers.
    bool IsNineOrMoreSymbolsInAnswer = false;
    std::vector<std::vector<WordData>> Solution;
    std::vector<QuestionData> QuestionDataList;
    // Analytics copies the variant fills in.
    int32_t LevelIndexInThemeAnalytics = 0;
    std::optional<std::string> ThemeNameAnalytics;
    std::optional<std::string> ThemeIdAnalytics;
    int64_t LevelKeyAnalytics = 0;
};

}  // namespace Client::Scripts::Data
