#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Client::Tools {

// Laying a level's solution phrase out in rows and words. A letter is one UTF-16 unit, so a word's length is
// its number of board cells.
class TextTools {
  public:
    // The space, the ASCII punctuation and digits up to '?' (U+0020..U+003F), and the em dash.
    static bool IsPunctSymbol(char16_t symbol);
    // The words of the text (split at spaces, empty pieces dropped) gathered into lines greedily: a word
    // joins the current line while width + spaceWidth + its length stays within maxLineLength, where
    // spaceWidth is one space measured in letter widths; the lines join their words with a single space.
    // ArgumentError when maxLineLength is below 1 or a word is longer than it.
    static std::vector<std::u16string> WrapText(std::u16string_view text, int maxLineLength,
                                                float spaceWidth);
    // The phrase's words, upper-cased by the game's rule: runs of word characters, apostrophes, colons,
    // backticks and commas, joined by single hyphens, and dashes standing alone between spaces. Everything
    // else separates words and is dropped. A blank text gives no words.
    static std::vector<std::u16string> SplitTextIntoWords(std::u16string_view text);
};

}  // namespace Client::Tools
