/*
 * Reads typed values out of the tutorial document's texts: numbers, unwrapped strings, JSON lists
 * and flags, each by the matching helper. There are no setters, so a value is changed by assigning
 * the lower-case text member, and the next read sees it. Each getter depends on its own text alone
 * and leaves the record unchanged.
 */
#include "migration/documents/PersistTutorial.h"

#include "migration/converters/TextViews.h"
#include "migration/extensions/TextForms.h"

namespace Client::Scripts::React::Models::PersistFiles {

using namespace Serialization;
using Extensions::StringExtensions;

// Text "3" gives 3, while absent text gives 0, the same as a stored "0".
std::int32_t PersistTutorial::TutorialStep() const {
    return WholeNumber(tutorialStep);
}
std::int32_t PersistTutorial::TutorialActiveIndex() const {
    return WholeNumber(tutorialActiveIndex);
}
std::int32_t PersistTutorial::TutorialActiveId() const {
    return WholeNumber(tutorialActiveId);
}
// Kept optional because 0 is a valid index: "0" gives 0, and text without a number gives absent.
// Test the result before using it to index a list.
std::optional<std::int32_t> PersistTutorial::TutorialActiveSolutionWordIndex() const {
    return OptionalWholeNumber(tutorialActiveSolutionWordIndex);
}
std::optional<std::int32_t> PersistTutorial::TutorialActiveTableWordIndex() const {
    return OptionalWholeNumber(tutorialActiveTableWordIndex);
}
std::optional<std::int32_t> PersistTutorial::WaitTableSymbol() const {
    return OptionalWholeNumber(waitTableSymbol);
}

Text PersistTutorial::TutorialLevelTitle() const {
    return StringExtensions::Unwrap(tutorialLevelTitle);
}
Text PersistTutorial::WaitKeyboardSymbol() const {
    return StringExtensions::Unwrap(waitKeyboardSymbol);
}

// An absent result and an empty list are different answers here: the list "[]" is present with no
// words, and no fallback is applied.
std::optional<std::vector<TutorialSolutionWord>> PersistTutorial::TutorialSolutionWords() const {
    return JsonText<std::vector<TutorialSolutionWord>>(tutorialSolutionWords,
                                                       {JsonDocument, "tutorialSolutionWords"});
}
std::optional<std::vector<TutorialTableWord>> PersistTutorial::TutorialTableWords() const {
    return JsonText<std::vector<TutorialTableWord>>(tutorialTableWords, {JsonDocument, "tutorialTableWords"});
}
std::optional<std::vector<std::int32_t>> PersistTutorial::TutorialCorrectIndexList() const {
    return JsonText<std::vector<std::int32_t>>(tutorialCorrectIndexList,
                                               {JsonDocument, "tutorialCorrectIndexList"});
}
std::optional<std::vector<std::int32_t>> PersistTutorial::TrackedEventIndex() const {
    return JsonText<std::vector<std::int32_t>>(trackedEventIndex, {JsonDocument, "trackedEventIndex"});
}
std::optional<HandPosition> PersistTutorial::HandPosition() const {
    // The type must be qualified: inside this member function the plain name HandPosition finds
    // the function, which hides the struct. The return type above is looked up before the class
    // scope is entered, so there the plain name works.
    return JsonText<PersistFiles::HandPosition>(handPosition, {JsonDocument, "handPosition"});
}

// Missing text reads as not complete.
bool PersistTutorial::IsTutorialComplete() const {
    return Flag(isTutorialComplete);
}
bool PersistTutorial::Pending() const {
    return Flag(pending);
}
bool PersistTutorial::BookTutor() const {
    return Flag(bookTutor);
}
bool PersistTutorial::HideCurrentSymbol() const {
    return Flag(hideCurrentSymbol);
}
bool PersistTutorial::LocksTutor1Shown() const {
    return Flag(locksTutor1Shown);
}
bool PersistTutorial::LocksTutor2Shown() const {
    return Flag(locksTutor2Shown);
}
bool PersistTutorial::LocksTutor3Shown() const {
    return Flag(locksTutor3Shown);
}
bool PersistTutorial::LocksTutor4Shown() const {
    return Flag(locksTutor4Shown);
}
bool PersistTutorial::ShowLocksTutorRepeated() const {
    return Flag(showLocksTutorRepeated);
}

}  // namespace Client::Scripts::React::Models::PersistFiles
