/*
 * Gives the shape of one saved level in play: the phrase's words, the clue rows and the letter
 * cells they are spelled with. Words and clue rows store only cell ids; the cells themselves sit
 * in the Symbols dictionary, so a cell's state is held in one place however many lists name it.
 * Each record exposes JsonFields, a tuple pairing document keys with member pointers, through
 * which the converter finds where a value goes. There is no other behaviour, so agreement between
 * lists, indexes and counts rests with the code that fills the record.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "migration/records/PersistData.h"

namespace Client::Scripts::React::Models {

using Serialization::Dictionary;
using Serialization::LegacyField;
using Serialization::Text;

// A word of the phrase.
struct WordData {
    std::optional<std::vector<std::string>> SymbolsList;  // its cell ids
    bool Correct = false;
    bool IsFullWord = false;
    Text Word;

    // The keys are spelled out apart from the member names: renaming a member leaves the saved
    // form as it is, while a changed key no longer finds its value in existing documents. A member
    // without a row here stays at its default after reading.
    static constexpr auto JsonFields() {
        return std::tuple{
            LegacyField("symbolsList", &WordData::SymbolsList),
            LegacyField("correct", &WordData::Correct),
            LegacyField("isFullWord", &WordData::IsFullWord),
            LegacyField("word", &WordData::Word),
        };
    }
};

// A clue row; SymbolsList holds its cell ids in the order of the answer's letters.
struct QuestionWordData {
    Text Question;
    std::optional<std::vector<std::string>> SymbolsList;
    bool Correct = false;
    Text Word;
    bool IsFullWord = false;
    bool BundleQuestionHide = false;

    static constexpr auto JsonFields() {
        return std::tuple{
            LegacyField("question", &QuestionWordData::Question),
            LegacyField("symbolsList", &QuestionWordData::SymbolsList),
            LegacyField("correct", &QuestionWordData::Correct),
            LegacyField("word", &QuestionWordData::Word),
            LegacyField("isFullWord", &QuestionWordData::IsFullWord),
            LegacyField("bundleQuestionHide", &QuestionWordData::BundleQuestionHide),
        };
    }
};

// A letter cell. A Value holding "?" marks an empty cell; cells with one Index hold one letter.
struct ReactSymbol {
    Text Id;
    // Three cases are possible: absent, "?" and a letter. Only the second is the empty-cell mark,
    // so a check for a missing value alone does not find empty cells.
    Text Value;
    Text Correct;
    // A document without the key gives 0, the same as a cell stored with index 0. Text that spells
    // a number is accepted too: "12" is read as 12.
    std::int32_t Index = 0;
    bool IsActiveSymbol = false;
    bool IsActiveSymbolIndex = false;
    bool IsCorrectState = false;
    bool IsHintApplied = false;
    Text SymbolType;
    Text LockedStatus;
    bool IsFirstInWord = false;
    bool IsLastInWord = false;

    static constexpr auto JsonFields() {
        return std::tuple{
            LegacyField("id", &ReactSymbol::Id),
            LegacyField("value", &ReactSymbol::Value),
            LegacyField("correct", &ReactSymbol::Correct),
            LegacyField("index", &ReactSymbol::Index),
            LegacyField("isActiveSymbol", &ReactSymbol::IsActiveSymbol),
            LegacyField("isActiveSymbolIndex", &ReactSymbol::IsActiveSymbolIndex),
            LegacyField("isCorrectState", &ReactSymbol::IsCorrectState),
            LegacyField("isHintApplied", &ReactSymbol::IsHintApplied),
            LegacyField("symbolType", &ReactSymbol::SymbolType),
            LegacyField("lockedStatus", &ReactSymbol::LockedStatus),
            LegacyField("isFirstInWord", &ReactSymbol::IsFirstInWord),
            LegacyField("isLastInWord", &ReactSymbol::IsLastInWord),
        };
    }
};

// The previous edition's level in play with everything the player entered. ElapsedTime above 0 means the
// level was started; for a daily level LevelTitle is the day, "yyyy-MM-dd".
struct ReactLevelData : SpecialClass::PersistData {
    Text Phrase;
    std::optional<std::vector<WordData>> SolutionWords;
    std::optional<std::vector<std::vector<std::int32_t>>> SolutionLines;
    Text SolutionStr;
    std::optional<std::vector<QuestionWordData>> TableWords;
    // The dictionary key is the cell id that the SymbolsList members hold, for example "c2".
    std::optional<Dictionary<std::string, ReactSymbol>> Symbols;
    // The index is text here because JSON object keys are strings. One index can list several ids,
    // since cells with equal Index share a letter.
    std::optional<Dictionary<std::string, std::vector<std::string>>> SymbolsByIndex;
    // Stored on its own; nothing in this record ties it to the size of TableWords, so changing the
    // rows does not change it.
    std::int32_t TableWordsLength = 0;
    // Optional because 0 is a possible index: an empty value says that none is active, which a
    // plain 0 could not. The same holds for the other optional indexes below.
    std::optional<std::int32_t> ActiveIndex;
    Text ActiveId;
    std::optional<std::int32_t> ActiveSolutionWordIndex;
    std::optional<std::int32_t> ActiveTableWordIndex;
    std::optional<std::vector<std::int32_t>> CorrectIndexList;
    // Needs 64 bits: a value such as 1700000000123 is far above 2147483647, the largest 32-bit
    // signed integer.
    std::optional<std::int64_t> StartTime;
    // A missing key leaves 0, so such a level counts as not started.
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
    // Elements are kept as raw JSON, so this record puts no demand on their shape.
    std::optional<std::vector<Serialization::Json>> SymbolsTypes;
    std::int32_t LevelIndex = 0;
    Text LevelTitle;
    std::optional<std::vector<std::int32_t>> CompletedLevels;
    bool ShowLoader = false;
    Text LevelImagePath;
    // Three states: absent, false and true. Null in the document is read as absent here, whereas a
    // plain bool rejects it.
    std::optional<bool> AllLevelsDoneEventSent;
    std::optional<bool> HasFactImg;

    static constexpr auto JsonFields() {
        using R = ReactLevelData;
        // The inherited fields come first and have to be joined in by hand; without this call the
        // base part of the record would keep its defaults. The base's member pointers work on the
        // derived record as well.
        return std::tuple_cat(PersistData::JsonFields(),
                              std::tuple{
                                  LegacyField("phrase", &R::Phrase),
                                  LegacyField("solutionWords", &R::SolutionWords),
                                  LegacyField("solutionLines", &R::SolutionLines),
                                  LegacyField("solutionStr", &R::SolutionStr),
                                  LegacyField("tableWords", &R::TableWords),
                                  LegacyField("symbols", &R::Symbols),
                                  LegacyField("symbolsByIndex", &R::SymbolsByIndex),
                                  LegacyField("tableWordsLength", &R::TableWordsLength),
                                  LegacyField("activeIndex", &R::ActiveIndex),
                                  LegacyField("activeId", &R::ActiveId),
                                  LegacyField("activeSolutionWordIndex", &R::ActiveSolutionWordIndex),
                                  LegacyField("activeTableWordIndex", &R::ActiveTableWordIndex),
                                  LegacyField("correctIndexList", &R::CorrectIndexList),
                                  LegacyField("startTime", &R::StartTime),
                                  LegacyField("elapsedTime", &R::ElapsedTime),
                                  LegacyField("isPause", &R::IsPause),
                                  LegacyField("wordFailCount", &R::WordFailCount),
                                  LegacyField("hideCurrentSymbol", &R::HideCurrentSymbol),
                                  LegacyField("lastHintIndex", &R::LastHintIndex),
                                  LegacyField("levelCompleted", &R::LevelCompleted),
                                  LegacyField("lang", &R::Lang),
                                  LegacyField("playReactionSuccess", &R::PlayReactionSuccess),
                                  LegacyField("playReactionFail", &R::PlayReactionFail),
                                  LegacyField("longAnswers", &R::LongAnswers),
                                  LegacyField("waitingWordAnimation", &R::WaitingWordAnimation),
                                  LegacyField("symbolsTypes", &R::SymbolsTypes),
                                  LegacyField("levelIndex", &R::LevelIndex),
                                  LegacyField("levelTitle", &R::LevelTitle),
                                  LegacyField("completedLevels", &R::CompletedLevels),
                                  LegacyField("showLoader", &R::ShowLoader),
                                  LegacyField("levelImagePath", &R::LevelImagePath),
                                  LegacyField("allLevelsDoneEventSent", &R::AllLevelsDoneEventSent),
                                  LegacyField("hasFact_img", &R::HasFactImg),
                              });
    }
};

}  // namespace Client::Scripts::React::Models
