#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/records/QuestionData.h"

namespace Client::Scripts::Data {

// The prepared board of a level.
struct DefaultLevelData {
    // Some clue answer has nine or more characters.
    bool IsNineOrMoreSymbolsInAnswer = false;
    // The phrase, wrapped into screen rows of words.
    std::vector<std::vector<WordData>> Solution;
    // The clues, in clue order.
    std::vector<QuestionData> QuestionDataList;
    int32_t LevelIndexInThemeAnalytics = 0;
    std::string ThemeNameAnalytics;
    std::string ThemeIdAnalytics;
    int64_t LevelKeyAnalytics = 0;
};

}  // namespace Client::Scripts::Data
