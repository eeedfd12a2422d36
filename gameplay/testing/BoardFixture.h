#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/testing/UiFixture.h"
#include "gameplay/board/BoardTemplates.h"
#include "model/records/QuestionData.h"

namespace Client::Board::testing {

// A word's letters written as text: each letter gets its number by first appearance (A, B, A gives 1, 2,
// 1), the special symbols of the phrase get -1, and locks are given per position.
Scripts::Data::WordData MakeWord(const std::u16string& text, int32_t wordIndex = 0,
                                 const std::map<int, Scripts::Data::LockType>& locks = {});
Scripts::Data::WordData MakeWord(const std::u16string& text, const std::vector<int32_t>& numbers,
                                 int32_t wordIndex = 0,
                                 const std::map<int, Scripts::Data::LockType>& locks = {});

// The UI fixture with the board's templates built from the default settings without art (plain rectangles,
// the engine's default text metrics).
class BoardFixture : public engine::ui::testing::UiFixture {
  protected:
    // A word view made on the canvas and built from the word.
    WordView& BuildWord(const Scripts::Data::WordData& data, float scaleFactor = 1);

    BoardTemplateSettings settings;
};

}  // namespace Client::Board::testing
