#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "gameplay/board/IWordContainer.h"
#include "gameplay/board/WordLetterView.h"

namespace Client::Gameplay {

// The board of the game screen as the board rules reach it; the screen implements it.
class IGameBoard {
  public:
    virtual ~IGameBoard() = default;

    // Letter number to every cell carrying it, clue rows first, then the phrase.
    virtual const std::unordered_map<int32_t, std::vector<Board::WordLetterView*>>& AllLetterViews()
        const = 0;
    // The clue rows in clue order, then the phrase's words.
    virtual const std::vector<Board::IWordContainer*>& AllWordsContainers() const = 0;
    // Selects the word's cell (raising the usual selection events), starts the caret and brings a clue row
    // into view.
    virtual void InitSelectElement(Board::IWordContainer& container, int letterIndex) = 0;
};

}  // namespace Client::Gameplay
