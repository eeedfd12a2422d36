/*
 * Sets a clue's text and index and leaves its cell list empty, with room reserved.
 */
#include "model/records/QuestionData.h"

#include <utility>

namespace Client::Scripts::Data {

QuestionData::QuestionData(std::string question, int32_t countOfLettersInAnswer, int32_t wordIndex)
    : Question(std::move(question)) {
    WordData.WordIndex = wordIndex;
    // A negative count would convert to a huge unsigned size and make reserve throw, so it becomes
    // zero.
    WordData.LettersData.reserve(countOfLettersInAnswer > 0 ? countOfLettersInAnswer : 0);
}

}  // namespace Client::Scripts::Data
