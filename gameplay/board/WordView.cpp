/*
 * Builds one word as a row of cells cloned from a template and tracks which cell is current. Cell
 * events come back here: a tap moves the current position, and an entered symbol or an opened lock
 * triggers the check for a full word. Selections made by a tap, by index or by a move all end in
 * MakeCurrent, which stores the position and raises the event. Init has to succeed before the rest
 * is useful, since the other methods work on the active cells it collects.
 */
#include "gameplay/board/WordView.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/object/Lifetime.h"
#include "engine/text/Utf.h"
#include "keyboard/data/KeyboardData.h"

namespace Client::Board {

using ClientMigration::Scripts::KeyboardData;
using Scripts::Data::LetterData;
using Scripts::Data::WordData;

void WordView::Init(const WordData& wordData, float scaleFactor) {
    const int n = static_cast<int>(wordData.LettersData.size());
    _wordIndex = wordData.WordIndex;
    _activeLetterViews.clear();
    _activeLetterViews.reserve(n);
    // On this error the active list stays empty, which MoveToNextLetter and CurrentLetterView
    // treat as having no letter.
    if (_letterViews.empty() || !_letterViews.front()) {
        engine::Log::Error("A word view has no template cell");
        return;
    }
    WordLetterView& templateCell = *_letterViews.front();
    // Scaled before cloning, so the copies inherit the size; scaling each copy as well would
    // enlarge it twice.
    templateCell.CorrectSizeIfRequired(scaleFactor);
    // The template itself serves as cell 0, so a word of 5 letters needs 4 copies.
    for (int i = 1; i < n; ++i)
        _letterViews.emplace_back(&engine::Instantiate(templateCell, &GetTransform()));

    for (int i = 0; i < n; ++i) {
        const LetterData& data = wordData.LettersData[i];
        WordLetterView& cell = *_letterViews[i];
        cell.Init(data, i);
        SetShown(cell, true);
        if (KeyboardData::IsSymbolInterchangeable(data.Symbol))
            cell.SetInterchangeableSymbol(data.Symbol);
        // Index -1 marks a letter without a number. If it is not in the special symbol table it is
        // given in its tile; otherwise it is drawn as a bare symbol.
        if (data.Index == -1 && !KeyboardData::SPECIAL_SYMBOLS_DICT().contains(data.Symbol)) {
            cell.SetGivenLetter(data.Symbol);
        } else if (data.Index == -1) {
            cell.SetSpecialSymbol(data.Symbol);
            // CENTER_SYMBOL keeps its full width inside a longer word and is halved only when it
            // is the whole word. Other special symbols are always halved: a minimum width of 80
            // becomes 40.
            const bool halve = data.Symbol != KeyboardData::CENTER_SYMBOL || n == 1;
            if (data.Symbol != KeyboardData::CENTER_SYMBOL)
                cell.SetTextToLeftAlignment();
            if (halve)
                cell.LayoutElement().SetMinWidth(cell.LayoutElement().MinWidth() / 2);
        } else {
            // Only cells the player can type into get handlers; fixed cells never report anything
            // to the word.
            cell.OnLetterClicked().Add(
                [this](WordLetterView* tapped) { MakeCurrent(tapped->IndexInWord()); });
            cell.OnPlayTapSound().Add([this] { _onPlayTapSound(); });
            cell.OnSymbolEntered().Add([this](WordLetterView*) { CheckWordFilled(); });
            cell.OnUnlocked().Add([this](WordLetterView*) { CheckWordFilled(); });
        }
        _activeLetterViews.push_back(&cell);
    }
    _isLoneSpecialSymbol =
        n == 1 && KeyboardData::SPECIAL_SYMBOLS_DICT().contains(wordData.LettersData[0].Symbol);
    _completed = _isLoneSpecialSymbol;
}

// Looks for the next unsolved, unlocked cell with another number, going round the end. With 4
// letters and position 2 the order is 3, 0, 1, 2, but it stops at 0 if the current letter is
// unsolved. The last candidate is the current cell itself, which its own number rules out.
bool WordView::FilledMove(int& found) const {
    const int n = static_cast<int>(_activeLetterViews.size());
    const WordLetterView& current = *_activeLetterViews[_currentLetterViewIndex];
    for (int k = 1; k <= n; ++k) {
        const int i = (_currentLetterViewIndex + k) % n;
        if (i == 0 && !current.IsComplete())
            return false;  // passed the end of a full word whose current letter is still open
        const WordLetterView& cell = *_activeLetterViews[i];
        if (!cell.IsComplete() && cell.Index() != current.Index() && !cell.IsLocked()) {
            found = i;
            return true;
        }
    }
    return false;
}

// Wraps round without the stop used in FilledMove. The last step returns to the current cell, so
// it is found when it is the only empty, unlocked one left.
bool WordView::UnfilledMove(int& found) const {
    const int n = static_cast<int>(_activeLetterViews.size());
    for (int k = 1; k <= n; ++k) {
        const int i = (_currentLetterViewIndex + k) % n;
        const WordLetterView& cell = *_activeLetterViews[i];
        if (!cell.IsLocked() && cell.IsEmpty()) {
            found = i;
            return true;
        }
    }
    return false;
}

bool WordView::MoveToNextLetter() {
    if (_activeLetterViews.empty())
        return false;
    int found = 0;
    // Filled also looks at locked cells: an empty locked one keeps the word in the unfilled
    // search, though that search then skips it.
    if (!(Filled() ? FilledMove(found) : UnfilledMove(found)))
        return false;
    MakeCurrent(found);
    return true;
}

WordLetterView* WordView::MoveToPreviousLetter() {
    // Goes left without wrapping and does not ask whether a cell is empty, so a typed but unsolved
    // letter can be returned. The position stays put when nothing is found.
    for (int i = _currentLetterViewIndex - 1; i >= 0; --i) {
        WordLetterView* cell = _activeLetterViews[i];
        if (cell->IsComplete() || cell->IsLocked())
            continue;
        MakeCurrent(i);
        return cell;
    }
    return nullptr;
}

void WordView::SelectLetter(int index) {
    if (index < 0 || index >= static_cast<int>(_activeLetterViews.size())) {
        engine::Log::Error("Letter index " + std::to_string(index) + " is outside word " +
                           std::to_string(_wordIndex) + " of " + std::to_string(_activeLetterViews.size()) +
                           " letters");
        return;
    }
    MakeCurrent(index);
}

void WordView::MakeCurrent(int position) {
    // Stored before the event is raised, so a handler that calls CurrentLetterView gets the new
    // cell. The position is not checked here; callers must pass a valid one.
    _currentLetterViewIndex = position;
    _onLetterSelected(_activeLetterViews[position]);
}

void WordView::SetComplete(const std::u16string& word) {
    // A shorter answer is accepted and leaves the remaining cells as they are. Only the displayed
    // text changes: the cells' own symbols and solved flags are not touched.
    if (word.size() > _activeLetterViews.size()) {
        engine::Log::Error("Answer \"" + engine::ToUtf8(word) + "\" is longer than word " +
                           std::to_string(_wordIndex) + " of " + std::to_string(_activeLetterViews.size()) +
                           " letters");
        return;
    }
    const std::u16string upper = KeyboardData::ToUpperCase(word);
    for (size_t i = 0; i < upper.size(); ++i)
        _activeLetterViews[i]->FillSymbolAfterComplete(upper[i]);
    _completed = true;
}

engine::Task<> WordView::AnimateWordFilledAsync() {
    // All cells start together and are not awaited, so this task finishes at once while the
    // circles go on animating.
    for (WordLetterView* cell : _activeLetterViews)
        cell->AnimateCompleteAsync().Forget();
    co_return;
}

void WordView::ResetProgress(const WordData& wordData) {
    // Guards the indexing below. Data with more letters than cells is accepted, and the surplus is
    // ignored.
    if (wordData.LettersData.size() < _activeLetterViews.size()) {
        engine::Log::Error("Word " + std::to_string(_wordIndex) + " of " +
                           std::to_string(_activeLetterViews.size()) + " letters cannot be reset from " +
                           std::to_string(wordData.LettersData.size()) + " letters");
        return;
    }
    // A word that is one special symbol has nothing to solve: it stays solved through a restart.
    _completed = _isLoneSpecialSymbol;
    _currentLetterViewIndex = 0;
    for (size_t i = 0; i < _activeLetterViews.size(); ++i)
        _activeLetterViews[i]->ResetProgress(wordData.LettersData[i]);
}

std::u16string WordView::GetWordForAnalytics() const {
    std::u16string word;
    // Adds one unit per cell, so the length equals the number of cells; an empty cell contributes
    // a null character, not a gap.
    for (const WordLetterView* cell : _activeLetterViews)
        word.push_back(cell->Symbol());
    return word;
}

WordLetterView* WordView::CurrentLetterView() const {
    if (_activeLetterViews.empty())
        return nullptr;
    return _activeLetterViews[_currentLetterViewIndex];
}

// True for a word without cells, which is why MoveToNextLetter rules that case out first.
bool WordView::Filled() const {
    for (const WordLetterView* cell : _activeLetterViews)
        if (cell->IsEmpty())
            return false;
    return true;
}

bool WordView::FilledAndUnlocked() const {
    for (const WordLetterView* cell : _activeLetterViews)
        if (cell->IsEmpty() || cell->IsLocked())
            return false;
    return true;
}

void WordView::CheckWordFilled() {
    // Runs after each entered symbol or opened lock, so the event can be raised repeatedly:
    // overwriting a letter in a full, unlocked word raises it again. Whether the letters are right
    // is not checked.
    if (FilledAndUnlocked())
        _onWordFilled();
}

}  // namespace Client::Board
