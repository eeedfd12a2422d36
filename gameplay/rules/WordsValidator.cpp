/*
 * Compares the symbols in a word's cells with the answer stored under the word's index, and
 * reports when the whole board is done. Completing words and announcing the solved level are
 * separate steps: CompleteWordsOfCompleteCells marks words, and ValidateAllWords only reads those
 * marks, so it has to run after them.
 */
#include "gameplay/rules/WordsValidator.h"

#include <algorithm>

#include "keyboard/data/KeyboardData.h"

namespace Client::Gameplay {

using ClientMigration::Scripts::KeyboardData;
using Scripts::Data::LockType;

std::optional<std::u16string> WordsValidator::ValidateWordAndCorrect(int32_t index,
                                                                     const Board::WordView& word) const {
    const std::optional<std::u16string> expected = GetRightWordForAnalytics(index);
    if (!expected)
        return std::nullopt;
    const auto& cells = word.LetterViews();
    // A word with fewer cells than its answer cannot hold it.
    if (cells.size() < expected->size())
        return std::nullopt;
    // Only as many cells as the answer has letters are compared; further cells are ignored.
    for (std::size_t i = 0; i < expected->size(); ++i) {
        const Board::WordLetterView& cell = *cells[i];
        if (cell.IsEmpty() || cell.GetLockType() != LockType::None ||
            !KeyboardData::AreSymbolsEqual(cell.Symbol(), (*expected)[i]))
            return std::nullopt;
    }
    // The stored answer is returned, not the typed symbols, so an A accepted for Á is completed as
    // Á.
    return expected;
}

void WordsValidator::CompleteWordsOfCompleteCells(
    const std::vector<Board::IWordContainer*>& containers) const {
    for (Board::IWordContainer* container : containers) {
        Board::WordView& word = container->GetWordView();
        const auto& cells = word.LetterViews();
        // A word without cells passes all_of and is then turned down by the length check unless
        // its answer is empty too.
        if (word.Completed() ||
            !std::all_of(cells.begin(), cells.end(),
                         [](const Board::WordLetterView* cell) { return cell->IsComplete(); }))
            continue;
        if (auto answer = ValidateWordAndCorrect(word.WordIndex(), word))
            word.SetComplete(*answer);
    }
}

void WordsValidator::ValidateAllWords(const std::vector<Board::IWordContainer*>& containers) {
    // An empty list counts as solved and a null entry as unsolved. No earlier success is
    // remembered, so each call on a solved board raises the event again.
    const bool all =
        std::all_of(containers.begin(), containers.end(), [](const Board::IWordContainer* container) {
            return container && container->GetWordView().Completed();
        });
    if (all)
        _onAllWordsValidated.Invoke();
}

std::optional<std::u16string> WordsValidator::GetRightWordForAnalytics(int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _words.size())
        return std::nullopt;
    return _words[static_cast<std::size_t>(index)];
}

}  // namespace Client::Gameplay
