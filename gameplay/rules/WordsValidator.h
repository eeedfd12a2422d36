#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "gameplay/board/IWordContainer.h"
#include "gameplay/board/WordView.h"

namespace Client::Gameplay {

// When a word of the board is right and when the whole level is solved. Entry k of the expected words is the
// answer of board word k: the clue answers first, then the phrase's words.
class WordsValidator {
  public:
    void Init(std::vector<std::u16string> words) { _words = std::move(words); }

    // The expected word when every open cell holds its letter (variants of the current language count, letter
    // case does not fold, a locked or empty cell never counts); none otherwise or for an index the level
    // lacks.
    std::optional<std::u16string> ValidateWordAndCorrect(int32_t index, const Board::WordView& word) const;
    // Completes each word not completed yet whose cells are all complete and hold its answer: letters
    // completed elsewhere can finish a word whose other cells were complete already.
    void CompleteWordsOfCompleteCells(const std::vector<Board::IWordContainer*>& containers) const;
    // Raises OnAllWordsValidated when every container's word is completed.
    void ValidateAllWords(const std::vector<Board::IWordContainer*>& containers);
    void RemoveListeners() { _onAllWordsValidated.RemoveAll(); }
    // The expected word at the index; none outside the list.
    std::optional<std::u16string> GetRightWordForAnalytics(int32_t index) const;

    engine::Event<>& OnAllWordsValidated() { return _onAllWordsValidated; }

  private:
    std::vector<std::u16string> _words;
    engine::Event<> _onAllWordsValidated;
};

}  // namespace Client::Gameplay
