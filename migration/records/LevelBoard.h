/*
 * Defines the pieces a level record is built from: cells, the phrase words and clue words that
 * hold them, and two enums for locked cells. A word can carry its cells in full in Data and also
 * refer to cells by id in SymbolsList; nothing here keeps the two in agreement. The JsonFields()
 * lists drive reading and writing, and the LegacyEnumNames overloads supply the names by which
 * enum values can be read.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "migration/converters/LegacyValueConverter.h"

// The board parts of the previous edition's level records. Their JSON keys are the member names, matched
// without regard to letter case when read ("word" fills Word) and written as spelled here.
namespace Client::Scripts::React::Data::Progress {

using Serialization::LegacyField;
using Serialization::Text;

// Written as their numbers; read from numbers or names.
enum class LevelSymbolType : std::int32_t {
    // The numbers are part of the stored format, so existing values must keep theirs. They run
    // from 0 without gaps, which lets each one match a position in the name list below.
    Common = 0,
    Lock = 1,
    LockDouble = 2,
    LockFull = 3,
    LockFullDouble = 4
};
enum class LockedSymbolStatus : std::int32_t { Locked = 0, Unlocked = 1, PartialLeft = 2, PartialRight = 3 };

// The unnamed parameter only selects the overload for its enum; its value is not used.
inline std::span<const std::string_view> LegacyEnumNames(LevelSymbolType) {
    // The array is static because the returned span does not own it; a plain local array would be
    // gone once the function returns. The order follows the enum, so position 2 is "LockDouble",
    // value 2. A new enum value needs a name here and a larger array size.
    static constexpr std::array<std::string_view, 5> Names{"Common", "Lock", "LockDouble", "LockFull",
                                                           "LockFullDouble"};
    return Names;
}
inline std::span<const std::string_view> LegacyEnumNames(LockedSymbolStatus) {
    // Same order rule as above: position 3 is "PartialRight", value 3.
    static constexpr std::array<std::string_view, 4> Names{"Locked", "Unlocked", "PartialLeft",
                                                           "PartialRight"};
    return Names;
}

// One cell: Value is the letter shown, Correct the right one.
struct LevelSymbolData {
    // The id is what a word's SymbolsList refers to, while Index is a number that several cells
    // may share.
    Text Id;
    // Value and Correct can each be absent as well as empty, so test for presence before
    // dereferencing them.
    Text Value;
    Text Correct;
    std::int32_t Index = 0;
    bool IsActiveSymbol = false;
    bool IsActiveSymbolIndex = false;
    bool IsCorrectState = false;
    bool IsHintApplied = false;
    LevelSymbolType SymbolType = LevelSymbolType::Common;
    // Locked is the default for cells of type Common too, so this status means little without
    // SymbolType beside it.
    LockedSymbolStatus LockedStatus = LockedSymbolStatus::Locked;
    bool IsFirstInWord = false;
    bool IsLastInWord = false;

    static constexpr auto JsonFields() {
        using S = LevelSymbolData;
        // A member missing from this list is neither read nor written, so a new member needs an
        // entry here as well.
        return std::tuple{
            LegacyField("Id", &S::Id),
            LegacyField("Value", &S::Value),
            LegacyField("Correct", &S::Correct),
            LegacyField("Index", &S::Index),
            LegacyField("IsActiveSymbol", &S::IsActiveSymbol),
            LegacyField("IsActiveSymbolIndex", &S::IsActiveSymbolIndex),
            LegacyField("IsCorrectState", &S::IsCorrectState),
            LegacyField("IsHintApplied", &S::IsHintApplied),
            LegacyField("SymbolType", &S::SymbolType),
            LegacyField("LockedStatus", &S::LockedStatus),
            LegacyField("IsFirstInWord", &S::IsFirstInWord),
            LegacyField("IsLastInWord", &S::IsLastInWord),
        };
    }
};

// A word of the phrase with its cells.
struct LevelSolutionWord {
    Text Word;
    bool Correct = false;
    // An absent list is distinct from an empty one; check for presence before going through the
    // cells.
    std::optional<std::vector<LevelSymbolData>> Data;
    std::optional<std::vector<std::string>> SymbolsList;  // the word's symbol ids
    bool IsFullWord = false;
    Text Mask;
    Text Phrase;
    // Three states: absent, false and true. A plain bool would turn a missing value into false.
    std::optional<bool> EventSending;

    static constexpr auto JsonFields() {
        using W = LevelSolutionWord;
        return std::tuple{
            LegacyField("Word", &W::Word),
            LegacyField("Correct", &W::Correct),
            LegacyField("Data", &W::Data),
            LegacyField("SymbolsList", &W::SymbolsList),
            LegacyField("IsFullWord", &W::IsFullWord),
            LegacyField("Mask", &W::Mask),
            LegacyField("Phrase", &W::Phrase),
            LegacyField("EventSending", &W::EventSending),
        };
    }
};

// A clue word of the table with its cells.
struct LevelTableWord {
    // The clue text, which the phrase words do not have; they carry Phrase instead.
    Text Question;
    Text Word;
    bool Correct = false;
    std::optional<std::vector<LevelSymbolData>> Data;
    // Ids in cell order, so a cell's place in the word is the position of its id, counted from 0.
    std::optional<std::vector<std::string>> SymbolsList;
    bool IsFullWord = false;
    Text Mask;
    std::optional<bool> BundleQuestionHide;
    std::optional<bool> EventSending;

    static constexpr auto JsonFields() {
        using W = LevelTableWord;
        // The keys shared with LevelSolutionWord are spelled alike, but the two lists are
        // separate, so a change to a common member must be made in both.
        return std::tuple{
            LegacyField("Question", &W::Question),
            LegacyField("Word", &W::Word),
            LegacyField("Correct", &W::Correct),
            LegacyField("Data", &W::Data),
            LegacyField("SymbolsList", &W::SymbolsList),
            LegacyField("IsFullWord", &W::IsFullWord),
            LegacyField("Mask", &W::Mask),
            LegacyField("BundleQuestionHide", &W::BundleQuestionHide),
            LegacyField("EventSending", &W::EventSending),
        };
    }
};

}  // namespace Client::Scripts::React::Data::Progress
