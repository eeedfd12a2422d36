#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/records/LockType.h"

namespace Client::Scripts::Data {

// One cell of a prepared word.
struct LetterData {
    // The letter number shared by every cell of the same letter; -1 for a cell that is never typed.
    int32_t Index = 0;
    char16_t Symbol = 0;
    ::Client::Scripts::Data::LockType LockType = LockType::None;
};

// The cells of one word of the board, in reading order.
struct WordData {
    std::vector<LetterData> LettersData;
    // The word's index on the board; for a clue, its position among the level's clues.
    int32_t WordIndex = 0;
};

// One clue of the prepared level as the board consumes it.
struct QuestionData {
    QuestionData() = default;
    // An empty cell list with room for the answer's letters, which the caller then appends.
    QuestionData(std::string question, int32_t countOfLettersInAnswer, int32_t wordIndex);

    std::string Question;
    ::Client::Scripts::Data::WordData WordData;
};

}  // namespace Client::Scripts::Data
