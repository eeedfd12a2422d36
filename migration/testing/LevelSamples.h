#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "migration/testing/DocumentWriter.h"

namespace Client::Scripts::React::Testing {

// A letter cell of a level's board.
struct CellSample {
    std::string Id;
    std::string Value;    // the letter shown; "?" for an empty cell
    std::string Correct;  // the right letter
    std::int32_t Index = 0;
    bool IsCorrectState = false;
};

// A word of the phrase or a clue row, with its cells in order.
struct WordSample {
    std::string Word;
    std::optional<std::string> Question;  // clue rows only
    std::vector<std::string> CellIds;
    bool Correct = false;
};

// A level in play as the previous edition kept it: by default "SUN UP" in English, half solved.
struct LevelSample {
    std::string Phrase = "SUN UP";
    std::string Solution = "SUN UP";
    std::string Lang = "en";
    std::string Title = "Sky";
    std::string ImagePath = "levels/sky.png";
    std::vector<WordSample> Words{{"SUN", std::nullopt, {"c1", "c2", "c3"}, true},
                                  {"UP", std::nullopt, {"c4", "c5"}, false}};
    std::vector<WordSample> Clues{{"SUN", "It shines by day", {"c1", "c2", "c3"}, true},
                                  {"UP", "Not down", {"c4", "c5"}, false}};
    std::vector<CellSample> Cells{{"c1", "S", "S", 1, true},
                                  {"c2", "U", "U", 2, true},
                                  {"c3", "N", "N", 3, true},
                                  {"c4", "?", "U", 2, false},
                                  {"c5", "?", "P", 4, false}};
    std::vector<std::vector<std::int32_t>> Lines{{1, 2, 3}, {2, 4}};
    std::optional<std::int32_t> ActiveIndex = 2;
    std::string ActiveId = "c4";
    std::optional<std::int32_t> ActiveSolutionWordIndex = 1;
    std::optional<std::int32_t> ActiveTableWordIndex;
    std::vector<std::int32_t> CorrectIndexList{1, 3};
    std::optional<std::int64_t> StartTime = 1700000000123;
    std::int32_t ElapsedTime = 95;
    bool IsPause = true;
    std::int32_t WordFailCount = 2;
    std::optional<std::int32_t> LastHintIndex = 3;
    bool LevelCompleted = false;
    std::int32_t LevelIndex = 4;
    std::vector<std::int32_t> CompletedLevels{0, 1, 2, 3};
    std::optional<bool> HasFactImg = true;
    std::optional<std::int64_t> LevelKey = 5000000001;  // the level records' key, beyond 32 bits
};

// The cells as the symbols map and the cell ids under each letter number.
Json SymbolsJson(const LevelSample& level);
Json SymbolsByIndexJson(const LevelSample& level);

// "persist-level": every member text; strings between quotes (plain), or in double pairs of quotes that the
// main level's reading trims.
std::string WritePersistLevel(const LevelSample& level, LegacyForm form);
// "persist-levelDaily": the same without the three members the daily document lacks; LevelTitle is the day.
std::string WritePersistLevelDaily(const LevelSample& level, LegacyForm form);
// "persist-levelBooks" and "persist-levelBundles": a level record with typed members (plain), or with the
// collections as JSON text, numbers as text and flags as "1" (lenient).
std::string WriteLevelRecord(const LevelSample& level, LegacyForm form);
// The typed level (ReactLevelData) as the backups and daily files hold it.
Json ReactLevelJson(const LevelSample& level, LegacyForm form);
// A daily progress file ("data/<language>/daily/<yyyy-MM-dd>.data").
std::string WriteDailyProgress(const LevelSample& level, bool isNewGame, LegacyForm form);

}  // namespace Client::Scripts::React::Testing
