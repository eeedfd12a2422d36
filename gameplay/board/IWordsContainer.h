#pragma once

namespace Client::Board {

// A group of words that can select its next unsolved one: the clue rows, or the phrase's words.
class IWordsContainer {
  public:
    virtual ~IWordsContainer() = default;
    virtual void MoveToNextWord() = 0;
};

}  // namespace Client::Board
