/*
 * Describes the tutorial document and the small records nested in its JSON texts. Parsing has two
 * levels: the document's table fills the text members, and a typed accessor later parses one such
 * text into words, symbols or a position by that record's own table. A change made to a parsed
 * record therefore stays in the copy until it is turned back into text and assigned to the member.
 * Outer keys begin with a small letter and nested keys with a capital, and both spellings belong
 * to the stored format.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "migration/records/PersistData.h"

// The previous edition's tutorial document ("persist-tutorial"), the one legacy document the conversion also
// writes: every member is text under its own name, written as null when absent. The typed accessors parse
// their text anew on each read; their capitalised names are claimed keys, so a key "TutorialStep" fills
// nothing.
namespace Client::Scripts::React::Models::PersistFiles {

using Serialization::LegacyField;
using Serialization::Text;

// One entry in the Data list of a solution word or a table word. Declared ahead of both because
// they hold it by value in a vector.
struct TutorialSymbol {
    std::int32_t Id = 0;
    Text Value;
    // A text here, although the members called Correct in the two word records are flags.
    Text Correct;
    std::int32_t Index = 0;

    // The keys are part of the stored format: renaming a member is harmless only if its key string
    // stays as it is.
    static constexpr auto JsonFields() {
        return std::tuple{
            LegacyField("Id", &TutorialSymbol::Id), LegacyField("Value", &TutorialSymbol::Value),
            LegacyField("Correct", &TutorialSymbol::Correct), LegacyField("Index", &TutorialSymbol::Index)};
    }
};

// An element of the tutorialSolutionWords list.
struct TutorialSolutionWord {
    Text Phrase;
    // Absent and empty are distinct, so check for a value before walking the symbols.
    std::optional<std::vector<TutorialSymbol>> Data;
    bool Correct = false;
    bool EventSending = false;
    bool IsFullWord = false;

    static constexpr auto JsonFields() {
        using W = TutorialSolutionWord;
        return std::tuple{LegacyField("Phrase", &W::Phrase), LegacyField("Data", &W::Data),
                          LegacyField("Correct", &W::Correct), LegacyField("EventSending", &W::EventSending),
                          LegacyField("IsFullWord", &W::IsFullWord)};
    }
};

// An element of the tutorialTableWords list. Close to TutorialSolutionWord but not interchangeable
// with it: the text is under "Question" here and under "Phrase" there.
struct TutorialTableWord {
    bool Correct = false;
    bool IsFullWord = false;
    Text Question;
    // May be absent, as in TutorialSolutionWord.
    std::optional<std::vector<TutorialSymbol>> Data;
    bool EventSending = false;

    static constexpr auto JsonFields() {
        using W = TutorialTableWord;
        return std::tuple{LegacyField("Correct", &W::Correct), LegacyField("IsFullWord", &W::IsFullWord),
                          LegacyField("Question", &W::Question), LegacyField("Data", &W::Data),
                          LegacyField("EventSending", &W::EventSending)};
    }
};

// Where the pointing hand stands.
struct HandPosition {
    float X = 0;
    float Y = 0;

    static constexpr auto JsonFields() {
        return std::tuple{LegacyField("X", &HandPosition::X), LegacyField("Y", &HandPosition::Y)};
    }
};

// Text members and accessors differ only in the case of the first letter: pending is the stored
// text and Pending() the flag read from it. Testing pending itself asks whether text is present,
// so a stored "false" would pass that test.
struct PersistTutorial : SpecialClass::PersistData {
    static constexpr std::string_view JsonDocument = "persist-tutorial";

    // Plain decimal text, as in "3"; assign std::to_string of the number to change it.
    Text tutorialStep;
    // JSON text of a whole list; changing one word means parsing, altering and storing the list
    // again.
    Text tutorialSolutionWords;
    Text tutorialTableWords;
    Text tutorialLevelTitle;
    Text tutorialActiveIndex;
    Text tutorialActiveId;
    // Leave this absent for "no word active"; storing "0" would select index 0.
    Text tutorialActiveSolutionWordIndex;
    Text tutorialActiveTableWordIndex;
    Text tutorialCorrectIndexList;
    Text isTutorialComplete;
    // Read as an optional whole number, whereas waitKeyboardSymbol is read as unwrapped text, so
    // the two cannot be handled alike.
    Text waitTableSymbol;
    Text waitKeyboardSymbol;
    Text trackedEventIndex;
    // JSON text of one object, not of a list.
    Text handPosition;
    Text pending;
    Text bookTutor;
    Text hideCurrentSymbol;
    // Four separate flags follow, with nothing here that makes one depend on another.
    Text locksTutor1Shown;
    Text locksTutor2Shown;
    Text locksTutor3Shown;
    Text locksTutor4Shown;
    Text showLocksTutorRepeated;

    // Whole numbers, 0 where the text holds none; optional ones absent.
    std::int32_t TutorialStep() const;
    std::int32_t TutorialActiveIndex() const;
    std::int32_t TutorialActiveId() const;
    // Absent instead of 0 when there is no number, so that index 0 keeps its meaning.
    std::optional<std::int32_t> TutorialActiveSolutionWordIndex() const;
    std::optional<std::int32_t> TutorialActiveTableWordIndex() const;
    std::optional<std::int32_t> WaitTableSymbol() const;
    // Unwrapped texts.
    Text TutorialLevelTitle() const;
    Text WaitKeyboardSymbol() const;
    // JSON texts, absent for absent or empty text or "null"; MigrationError when malformed.
    std::optional<std::vector<TutorialSolutionWord>> TutorialSolutionWords() const;
    std::optional<std::vector<TutorialTableWord>> TutorialTableWords() const;
    std::optional<std::vector<std::int32_t>> TutorialCorrectIndexList() const;
    // Returns a fresh list: adding an index to it does not record anything in trackedEventIndex.
    std::optional<std::vector<std::int32_t>> TrackedEventIndex() const;
    // The qualified name is needed because the accessor has the same name as the struct and hides
    // it within this class.
    std::optional<PersistFiles::HandPosition> HandPosition() const;
    // Flags: true or false in any letter case; anything else false.
    bool IsTutorialComplete() const;
    bool Pending() const;
    bool BookTutor() const;  // the book tutorial was shown
    bool HideCurrentSymbol() const;
    bool LocksTutor1Shown() const;
    bool LocksTutor2Shown() const;
    bool LocksTutor3Shown() const;
    bool LocksTutor4Shown() const;
    bool ShowLocksTutorRepeated() const;

    // Every text member has a LegacyField entry and every accessor an Ignored one. Keep the two
    // groups in step when adding a member, since a text without an entry would be neither read nor
    // written.
    static constexpr auto JsonFields() {
        using engine::json::Ignored;
        using D = PersistTutorial;
        // The base entries are joined in by name because this function hides the one in
        // PersistData.
        return std::tuple_cat(
            PersistData::JsonFields(),
            std::tuple{
                Ignored{"TutorialStep"},
                Ignored{"TutorialSolutionWords"},
                Ignored{"TutorialTableWords"},
                Ignored{"TutorialLevelTitle"},
                Ignored{"TutorialActiveIndex"},
                Ignored{"TutorialActiveId"},
                Ignored{"TutorialActiveSolutionWordIndex"},
                Ignored{"TutorialActiveTableWordIndex"},
                Ignored{"TutorialCorrectIndexList"},
                Ignored{"IsTutorialComplete"},
                Ignored{"WaitTableSymbol"},
                Ignored{"WaitKeyboardSymbol"},
                Ignored{"TrackedEventIndex"},
                Ignored{"HandPosition"},
                Ignored{"Pending"},
                Ignored{"BookTutor"},
                Ignored{"HideCurrentSymbol"},
                Ignored{"LocksTutor1Shown"},
                Ignored{"LocksTutor2Shown"},
                Ignored{"LocksTutor3Shown"},
                Ignored{"LocksTutor4Shown"},
                Ignored{"ShowLocksTutorRepeated"},
                LegacyField("tutorialStep", &D::tutorialStep),
                LegacyField("tutorialSolutionWords", &D::tutorialSolutionWords),
                LegacyField("tutorialTableWords", &D::tutorialTableWords),
                LegacyField("tutorialLevelTitle", &D::tutorialLevelTitle),
                LegacyField("tutorialActiveIndex", &D::tutorialActiveIndex),
                LegacyField("tutorialActiveId", &D::tutorialActiveId),
                LegacyField("tutorialActiveSolutionWordIndex", &D::tutorialActiveSolutionWordIndex),
                LegacyField("tutorialActiveTableWordIndex", &D::tutorialActiveTableWordIndex),
                LegacyField("tutorialCorrectIndexList", &D::tutorialCorrectIndexList),
                LegacyField("isTutorialComplete", &D::isTutorialComplete),
                LegacyField("waitTableSymbol", &D::waitTableSymbol),
                LegacyField("waitKeyboardSymbol", &D::waitKeyboardSymbol),
                LegacyField("trackedEventIndex", &D::trackedEventIndex),
                LegacyField("handPosition", &D::handPosition),
                LegacyField("pending", &D::pending),
                LegacyField("bookTutor", &D::bookTutor),
                LegacyField("hideCurrentSymbol", &D::hideCurrentSymbol),
                LegacyField("locksTutor1Shown", &D::locksTutor1Shown),
                LegacyField("locksTutor2Shown", &D::locksTutor2Shown),
                LegacyField("locksTutor3Shown", &D::locksTutor3Shown),
                LegacyField("locksTutor4Shown", &D::locksTutor4Shown),
                LegacyField("showLocksTutorRepeated", &D::showLocksTutorRepeated),
            });
    }
};

}  // namespace Client::Scripts::React::Models::PersistFiles
