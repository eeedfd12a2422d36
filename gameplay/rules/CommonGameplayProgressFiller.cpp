/*
 * Moves level progress both ways between the saved record and the board. Init comes first, because
 * restoring and caret placement reach the board and the letter numbers through the pointers it
 * sets; the collecting methods touch only the record passed in. Restoring goes from numbers to
 * cells to words: one number fills each cell that carries it, and words are judged only once the
 * cells are done.
 */
#include "gameplay/rules/CommonGameplayProgressFiller.h"

#include <algorithm>

#include "engine/text/Utf.h"

namespace Client::Gameplay {

using Board::WordLetterView;

void CommonGameplayProgressFiller::Init(IGameBoard& gameWindow, const LettersMapping& lettersMapping) {
    // Only addresses are kept, so the board and the mapping must outlive the use of this object.
    _gameWindow = &gameWindow;
    _lettersMapping = &lettersMapping;
}

const std::vector<WordLetterView*>* CommonGameplayProgressFiller::CellsOf(int32_t number) const {
    const auto& all = _gameWindow->AllLetterViews();
    const auto found = all.find(number);
    return found == all.end() ? nullptr : &found->second;
}

void CommonGameplayProgressFiller::InitProgress(const ThemeLevelProgressData& record) {
    // An empty record leaves the board as it is, without even the check for full words.
    if (record.completedlettersindexes().empty() && record.filledletters().empty())
        return;
    RestoreCompletedLetters(record);
    RestoreFilledLetters(record);
    RestoreWords();
}

void CommonGameplayProgressFiller::RestoreCompletedLetters(const ThemeLevelProgressData& record) const {
    for (int32_t number : record.completedlettersindexes()) {
        const auto* cells = CellsOf(number);
        // The record holds only the number, so the letter comes from the mapping, in its base
        // form.
        const char16_t symbol = _lettersMapping->GetKeyByValue(number);
        if (!cells || symbol == LettersMapping::EMPTY_SYMBOL)
            continue;
        for (WordLetterView* cell : *cells) {
            if (cell->IsLocked())
                cell->UnlockForProgress();
            cell->SetLetterSymbol(symbol);
            cell->SetComplete();
        }
    }
}

void CommonGameplayProgressFiller::RestoreFilledLetters(const ThemeLevelProgressData& record) const {
    // Runs after the completed numbers, so a number in both lists gets its typed text written
    // last.
    for (const auto& [number, text] : record.filledletters()) {
        const auto* cells = CellsOf(number);
        // The length is taken in UTF-16 units: a one-unit letter that needs two bytes in UTF-8
        // still passes, while an empty text or "AB" does not.
        const std::u16string letter = engine::ToUtf16(text);
        if (!cells || letter.size() != 1)
            continue;
        for (WordLetterView* cell : *cells)
            cell->SetLetterSymbol(letter[0]);
    }
}

void CommonGameplayProgressFiller::RestoreWords() const {
    // Right words must be completed first, or the loop below would mark them red as well.
    _wordsValidator->CompleteWordsOfCompleteCells(_gameWindow->AllWordsContainers());
    for (Board::IWordContainer* container : _gameWindow->AllWordsContainers()) {
        Board::WordView& word = container->GetWordView();
        const auto& cells = word.LetterViews();
        const bool full = std::none_of(cells.begin(), cells.end(),
                                       [](const WordLetterView* cell) { return cell->IsEmpty(); });
        // Typed letters do not make a cell complete, so a full row of them is marked even when it
        // spells the answer.
        if (full && !word.Completed()) {
            // The restored wrong word has sounded already.
            _incorrectSoundValidator->ShouldPlayIncorrectSound(word.WordIndex());
            container->EnableRedHighlight();
        }
    }
}

void CommonGameplayProgressFiller::SetCaretToPosition(const ThemeLevelProgressData& record) {
    const auto& containers = _gameWindow->AllWordsContainers();
    const auto found =
        std::find_if(containers.begin(), containers.end(), [&](Board::IWordContainer* container) {
            return container->GetWordView().WordIndex() == record.wordindex();
        });
    if (found == containers.end())
        return;
    const auto& cells = (*found)->GetWordView().LetterViews();
    int position = record.caretletterindexinword();
    // A position inside the word is used as it is. For CAT with its C fixed, 3 is past the end and
    // gives 1, the A; with no open cell the result is 0.
    if (position < 0 || static_cast<std::size_t>(position) >= cells.size()) {
        const auto open = std::find_if(cells.begin(), cells.end(), [](const WordLetterView* cell) {
            return !cell->IsComplete() && !cell->IsLocked();
        });
        position = open == cells.end() ? 0 : static_cast<int>(open - cells.begin());
    }
    _gameWindow->InitSelectElement(**found, position);
}

void CommonGameplayProgressFiller::CollectSetedLetterSymbol(ThemeLevelProgressData& record,
                                                            const std::string& letter, int32_t number) const {
    (*record.mutable_filledletters())[number] = letter;
}

void CommonGameplayProgressFiller::CollectCompletedLetters(ThemeLevelProgressData& record,
                                                           const std::vector<WordLetterView*>& cells) const {
    for (const WordLetterView* cell : cells)
        CollectCompletedLetter(record, cell->Index());
}

void CommonGameplayProgressFiller::CollectCompletedLetter(ThemeLevelProgressData& record,
                                                          int32_t number) const {
    const auto& completed = record.completedlettersindexes();
    // Keeps the list free of duplicates and in order of completion. With 3 listed and E typed
    // under 1, collecting 1 gives 3, 1 and erases the E.
    if (std::find(completed.begin(), completed.end(), number) != completed.end())
        return;
    record.add_completedlettersindexes(number);
    record.mutable_filledletters()->erase(number);
}

void CommonGameplayProgressFiller::RemoveLetterFromSave(ThemeLevelProgressData& record,
                                                        int32_t number) const {
    record.mutable_filledletters()->erase(number);
}

void CommonGameplayProgressFiller::ResetProgress(ThemeLevelProgressData& record) const {
    record.set_totalwronganswers(0);
    // With both lists empty, the next InitProgress returns at once.
    record.clear_completedlettersindexes();
    record.clear_filledletters();
}

// Stored unchecked; SetCaretToPosition handles a value outside the word.
void CommonGameplayProgressFiller::SetCaretIndex(ThemeLevelProgressData& record,
                                                 int32_t positionInWord) const {
    record.set_caretletterindexinword(positionInWord);
}

void CommonGameplayProgressFiller::SetWordIndex(ThemeLevelProgressData& record, int32_t wordIndex) const {
    record.set_wordindex(wordIndex);
}

}  // namespace Client::Gameplay
