#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "engine/json/JsonRecord.h"
#include "migration/records/LevelState.h"
#include "migration/records/PersistData.h"

// The previous edition's documents of the level in play. The main and daily ones keep every member as text
// (quoted strings, numbers, flags and whole JSON texts), which ReactJsonExtensions::ToReactLevelData turns
// into a ReactLevelData; the books and bundles ones are lenient level records.
namespace Client::Scripts::React::Models::PersistFiles {

using Serialization::LegacyField;
using Serialization::Text;

// The members the main and the daily level documents share.
struct LevelDocumentTexts : SpecialClass::PersistData {
    Text Phrase;            // between double quotes
    Text SolutionWords;     // JSON array of the phrase's words with their cells
    Text SolutionLines;     // JSON array of arrays of integers
    Text SolutionStr;       // between double quotes
    Text TableWords;        // JSON array of the clue words
    Text Symbols;           // JSON object: cell id to cell
    Text SymbolsByIndex;    // JSON object: letter number to cell ids
    Text TableWordsLength;  // whole number
    Text ActiveIndex;       // optional whole number
    Text ActiveId;          // between double quotes
    Text ActiveSolutionWordIndex;
    Text ActiveTableWordIndex;
    Text CorrectIndexList;  // JSON array of integers
    Text StartTime;         // optional 64-bit number
    Text ElapsedTime;
    Text IsPause;  // flag
    Text WordFailCount;
    Text HideCurrentSymbol;
    Text LastHintIndex;
    Text LevelCompleted;
    Text Lang;  // between double quotes
    Text PlayReactionSuccess;
    Text PlayReactionFail;
    Text LongAnswers;
    Text SymbolsTypes;  // JSON array of cell kinds
    std::int32_t LevelIndex = 0;
    Text LevelTitle;       // between double quotes
    Text CompletedLevels;  // JSON array of integers
    Text LevelImagePath;   // between double quotes

    static constexpr auto JsonFields() {
        using D = LevelDocumentTexts;
        return std::tuple_cat(PersistData::JsonFields(),
                              std::tuple{
                                  LegacyField("phrase", &D::Phrase),
                                  LegacyField("solutionWords", &D::SolutionWords),
                                  LegacyField("solutionLines", &D::SolutionLines),
                                  LegacyField("solutionStr", &D::SolutionStr),
                                  LegacyField("tableWords", &D::TableWords),
                                  LegacyField("symbols", &D::Symbols),
                                  LegacyField("symbolsByIndex", &D::SymbolsByIndex),
                                  LegacyField("tableWordsLength", &D::TableWordsLength),
                                  LegacyField("activeIndex", &D::ActiveIndex),
                                  LegacyField("activeId", &D::ActiveId),
                                  LegacyField("activeSolutionWordIndex", &D::ActiveSolutionWordIndex),
                                  LegacyField("activeTableWordIndex", &D::ActiveTableWordIndex),
                                  LegacyField("correctIndexList", &D::CorrectIndexList),
                                  LegacyField("startTime", &D::StartTime),
                                  LegacyField("elapsedTime", &D::ElapsedTime),
                                  LegacyField("isPause", &D::IsPause),
                                  LegacyField("wordFailCount", &D::WordFailCount),
                                  LegacyField("hideCurrentSymbol", &D::HideCurrentSymbol),
                                  LegacyField("lastHintIndex", &D::LastHintIndex),
                                  LegacyField("levelCompleted", &D::LevelCompleted),
                                  LegacyField("lang", &D::Lang),
                                  LegacyField("playReactionSuccess", &D::PlayReactionSuccess),
                                  LegacyField("playReactionFail", &D::PlayReactionFail),
                                  LegacyField("longAnswers", &D::LongAnswers),
                                  LegacyField("symbolsTypes", &D::SymbolsTypes),
                                  LegacyField("levelIndex", &D::LevelIndex),
                                  LegacyField("levelTitle", &D::LevelTitle),
                                  LegacyField("completedLevels", &D::CompletedLevels),
                                  LegacyField("levelImagePath", &D::LevelImagePath),
                              });
    }
};

// The main-theme level ("persist-level").
struct PersistLevel : LevelDocumentTexts {
    static constexpr std::string_view JsonDocument = "persist-level";

    Text WaitingWordAnimation;    // flag
    Text AllLevelsDoneEventSent;  // optional flag
    Text HasFactImg;              // optional flag

    static constexpr auto JsonFields() {
        return std::tuple_cat(
            LevelDocumentTexts::JsonFields(),
            std::tuple{
                LegacyField("waitingWordAnimation", &PersistLevel::WaitingWordAnimation),
                LegacyField("allLevelsDoneEventSent", &PersistLevel::AllLevelsDoneEventSent),
                LegacyField("hasFact_img", &PersistLevel::HasFactImg),
            });
    }
};

// The daily level ("persist-levelDaily"); a "hasFact_img" key in it is ignored.
struct PersistLevelDaily : LevelDocumentTexts {
    static constexpr std::string_view JsonDocument = "persist-levelDaily";
};

// The books and bundles levels: lenient level records, made empty and filled member by member. The
// constructor from member texts builds one as the level record's text constructor does; the reader does not
// use it.
struct PersistLevelBooks : Data::Progress::LevelCompleteState {
    static constexpr std::string_view JsonDocument = "persist-levelBooks";
    PersistLevelBooks() = default;
    explicit PersistLevelBooks(const engine::json::TextArguments& texts) : LevelCompleteState(texts) {}
};

struct PersistLevelBundles : Data::Progress::LevelCompleteState {
    static constexpr std::string_view JsonDocument = "persist-levelBundles";
    PersistLevelBundles() = default;
    explicit PersistLevelBundles(const engine::json::TextArguments& texts) : LevelCompleteState(texts) {}
};

}  // namespace Client::Scripts::React::Models::PersistFiles
