#pragma once

#include <string_view>

#include "model/records/QuestionData.h"

namespace Client::Scripts::Game {

// The answer of the font-size preview's sample clue: one unlocked cell per character of the word, in order,
// numbered by character: distinct characters 1, 2, 3 ... in order of first appearance, a repeated one with
// the number it already has ("KANYON" is 1 2 3 4 5 3). The word index is 0.
Data::WordData BuildFontPreviewWord(std::u16string_view word);

}  // namespace Client::Scripts::Game
