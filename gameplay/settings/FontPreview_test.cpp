/*
 * Checks the numbering of the preview word and the sample texts it is built from. The first test
 * compares whole number lists and then each cell; the second goes through a list of languages and
 * builds the word of each one.
 */
#include "gameplay/settings/FontPreview.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/text/Utf.h"
#include "model/records/ChangeFontHelper.h"

namespace Client::Scripts::Game {
namespace {

using Orvanta::Localizations::SystemLanguageOrvanta;

// Reduces the cells to their numbers, so that one comparison covers both their count and their
// order.
std::vector<int32_t> Numbers(const Data::WordData& word) {
    std::vector<int32_t> numbers;
    for (const auto& letter : word.LettersData)
        numbers.push_back(letter.Index);
    return numbers;
}

TEST(FontPreview, CharactersAreNumberedByFirstAppearance) {
    // In "aabba" the last a returns to 1 after b has taken 2. "çiçek" is five UTF-16 units though
    // its UTF-8 form has more bytes, so the word must be converted before it is numbered. The
    // empty word gives no cells.
    const struct {
        const char* word;
        std::vector<int32_t> numbers;
    } cases[] = {
        {"golfer", {1, 2, 3, 4, 5, 6}}, {"KANYON", {1, 2, 3, 4, 5, 3}},
        {"aabba", {1, 1, 2, 2, 1}},     {"Aa", {1, 2}},  // characters, not letters: case counts
        {"çiçek", {1, 2, 1, 3, 4}},     {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const Data::WordData word = BuildFontPreviewWord(engine::ToUtf16(c.word));
        EXPECT_EQ(Numbers(word), c.numbers);
        EXPECT_EQ(word.WordIndex, 0);
        // Cells are compared with the converted word by position, so a cell keeps its own
        // character even when its number is shared.
        const std::u16string expected = engine::ToUtf16(c.word);
        for (size_t i = 0; i < word.LettersData.size(); ++i) {
            EXPECT_EQ(word.LettersData[i].Symbol, expected[i]);
            EXPECT_EQ(word.LettersData[i].LockType, Data::LockType::None);
        }
    }
}

TEST(FontPreview, EveryOfferedLanguageHasASampleToShow) {
    for (const auto language :
         {SystemLanguageOrvanta::English, SystemLanguageOrvanta::German, SystemLanguageOrvanta::Spanish,
          SystemLanguageOrvanta::French, SystemLanguageOrvanta::Italian, SystemLanguageOrvanta::Polish,
          SystemLanguageOrvanta::Portuguese, SystemLanguageOrvanta::Russian, SystemLanguageOrvanta::Swedish,
          SystemLanguageOrvanta::Turkish, SystemLanguageOrvanta::Indonesian, SystemLanguageOrvanta::Malay}) {
        // The length is counted in cells, after conversion, not in the bytes of the stored word.
        const auto& sample = Data::ChangeFontHelper::GetWordByLanguage(language);
        EXPECT_FALSE(sample.question().empty()) << static_cast<int>(language);
        EXPECT_GE(BuildFontPreviewWord(engine::ToUtf16(sample.word())).LettersData.size(), 3u)
            << "the preview marks three cells";
    }
    // Swedish is expected to share the English sample word.
    EXPECT_EQ(Data::ChangeFontHelper::GetWordByLanguage(SystemLanguageOrvanta::Swedish).word(),
              Data::ChangeFontHelper::GetWordByLanguage(SystemLanguageOrvanta::English).word());
}

}  // namespace
}  // namespace Client::Scripts::Game
