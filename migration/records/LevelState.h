#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "migration/converters/FlexibleCollectionConverters.h"
#include "migration/converters/FlexibleScalarConverters.h"
#include "migration/records/LevelBoard.h"
#include "migration/records/PersistData.h"

// The previous edition's record of a level in play: the board of a phrase with its clue words, which letters
// are filled, the active cell, timers and flags. Plain data without game rules.
//
// Each record is read in one of two ways. Read as itself, it is built by its text constructor from the text
// of each value (JsonTextConstructor): collections from their JSON text, numbers and flags from their words.
// Derived documents that do not name themselves are made empty and filled member by member through the
// lenient converters listed in JsonFields().
namespace Client::Scripts::React::Data::Progress {

using Serialization::Dictionary;

class LevelState : public Models::SpecialClass::PersistData {
  public:
    using JsonTextConstructor = LevelState;

    LevelState() = default;
    // Fails (JsonError) when a collection's text is present but no valid JSON of its type; every other text
    // that cannot be read leaves its member at the default.
    explicit LevelState(const engine::json::TextArguments& texts);

    Text Phrase;
    std::optional<std::vector<LevelSolutionWord>> SolutionWords;
    std::optional<std::vector<std::vector<std::int32_t>>> SolutionLines;
    Text SolutionStr;
    std::optional<std::vector<LevelTableWord>> TableWords;
    std::int32_t TableWordsLength = 0;
    std::optional<Dictionary<std::string, LevelSymbolData>> Symbols;
    std::optional<Dictionary<std::int32_t, std::vector<std::string>>> SymbolsByIndex;
    std::optional<std::int32_t> ActiveIndex;
    Text ActiveId;
    std::optional<std::int32_t> ActiveSolutionWordIndex;
    std::optional<std::int32_t> ActiveTableWordIndex;
    std::optional<std::vector<std::int32_t>> CorrectIndexList;
    Text StartTime;
    std::int32_t ElapsedTime = 0;
    bool IsPause = false;
    std::int32_t WordFailCount = 0;
    bool HideCurrentSymbol = false;
    std::optional<std::int32_t> LastHintIndex;
    bool LevelCompleted = false;
    Text Lang;
    bool PlayReactionSuccess = false;
    bool PlayReactionFail = false;
    bool LongAnswers = false;
    bool WaitingWordAnimation = false;
    std::optional<std::vector<LevelSymbolType>> SymbolsTypes;

    static constexpr auto JsonFields() {
        using namespace Serialization;
        using L = LevelState;
        return std::tuple_cat(
            PersistData::JsonFields(),
            std::tuple{
                LegacyField("phrase", &L::Phrase),
                LegacyField<FlexibleListConverter<LevelSolutionWord>>("solutionWords", &L::SolutionWords),
                LegacyField<FlexibleListConverter<std::vector<std::int32_t>>>("solutionLines",
                                                                              &L::SolutionLines),
                LegacyField("solutionStr", &L::SolutionStr),
                LegacyField<FlexibleListConverter<LevelTableWord>>("tableWords", &L::TableWords),
                LegacyField<FlexibleIntConverter>("tableWordsLength", &L::TableWordsLength),
                LegacyField<FlexibleDictionaryConverter<std::string, LevelSymbolData>>("symbols",
                                                                                       &L::Symbols),
                LegacyField<FlexibleDictionaryConverter<std::int32_t, std::vector<std::string>>>(
                    "symbolsByIndex", &L::SymbolsByIndex),
                LegacyField<FlexibleNullableIntConverter>("activeIndex", &L::ActiveIndex),
                LegacyField("activeId", &L::ActiveId),
                LegacyField<FlexibleNullableIntConverter>("activeSolutionWordIndex",
                                                          &L::ActiveSolutionWordIndex),
                LegacyField<FlexibleNullableIntConverter>("activeTableWordIndex", &L::ActiveTableWordIndex),
                LegacyField<FlexibleListConverter<std::int32_t>>("correctIndexList", &L::CorrectIndexList),
                LegacyField("startTime", &L::StartTime),
                LegacyField<FlexibleIntConverter>("elapsedTime", &L::ElapsedTime),
                LegacyField<FlexibleBoolConverter>("isPause", &L::IsPause),
                LegacyField<FlexibleIntConverter>("wordFailCount", &L::WordFailCount),
                LegacyField<FlexibleBoolConverter>("hideCurrentSymbol", &L::HideCurrentSymbol),
                LegacyField<FlexibleNullableIntConverter>("lastHintIndex", &L::LastHintIndex),
                LegacyField<FlexibleBoolConverter>("levelCompleted", &L::LevelCompleted),
                LegacyField("lang", &L::Lang),
                LegacyField<FlexibleBoolConverter>("playReactionSuccess", &L::PlayReactionSuccess),
                LegacyField<FlexibleBoolConverter>("playReactionFail", &L::PlayReactionFail),
                LegacyField<FlexibleBoolConverter>("longAnswers", &L::LongAnswers),
                LegacyField<FlexibleBoolConverter>("waitingWordAnimation", &L::WaitingWordAnimation),
                LegacyField<FlexibleListConverter<LevelSymbolType>>("symbolsTypes", &L::SymbolsTypes),
            });
    }
};

// A level with its completion data; the books and bundles level documents are of this kind.
class LevelCompleteState : public LevelState {
  public:
    using JsonTextConstructor = LevelCompleteState;

    LevelCompleteState() = default;
    // The base's texts first, then levelIndex to hasFactImg.
    explicit LevelCompleteState(const engine::json::TextArguments& texts);

    std::int32_t LevelIndex = 0;
    Text LevelTitle;
    std::optional<std::vector<std::int32_t>> CompletedLevels;
    bool ShowLoader = false;
    Text LevelImagePath;
    std::optional<std::int64_t> LevelKey;
    std::optional<bool> HasFactImg;

    static constexpr auto JsonFields() {
        using namespace Serialization;
        using L = LevelCompleteState;
        return std::tuple_cat(
            LevelState::JsonFields(),
            std::tuple{
                LegacyField("levelIndex", &L::LevelIndex),
                LegacyField("levelTitle", &L::LevelTitle),
                LegacyField<FlexibleListConverter<std::int32_t>>("completedLevels", &L::CompletedLevels),
                LegacyField("showLoader", &L::ShowLoader),
                LegacyField("levelImagePath", &L::LevelImagePath),
                LegacyField<FlexibleNullableLongConverter>("levelKey", &L::LevelKey),
                LegacyField("hasFactImg", &L::HasFactImg),
            });
    }
};

// The relaxed mode's level. Its flag is stored under "levelRelaxCompleteState", not under its own name,
// which the text constructor asks for.
class LevelRelaxCompleteState : public LevelCompleteState {
  public:
    using JsonTextConstructor = LevelRelaxCompleteState;

    LevelRelaxCompleteState() = default;
    explicit LevelRelaxCompleteState(const engine::json::TextArguments& texts);

    bool AllLevelsDoneEventSent = false;

    static constexpr auto JsonFields() {
        return std::tuple_cat(
            LevelCompleteState::JsonFields(),
            std::tuple{Serialization::LegacyField("levelRelaxCompleteState",
                                                  &LevelRelaxCompleteState::AllLevelsDoneEventSent)});
    }
};

}  // namespace Client::Scripts::React::Data::Progress
