/*
 * Breaks phrases into board lines and into upper-case words. The two jobs split differently:
 * WrapText cuts at the space character alone and keeps punctuation, while SplitTextIntoWords picks
 * its words with a regular expression and drops what doesn't match.
 */
#include "gametools/TextTools.h"

#include <algorithm>

#include "gametools/LetterCase.h"
#include "engine/errors/Errors.h"
#include "engine/text/CharacterClass.h"
#include "engine/text/Format.h"
#include "engine/text/Regex.h"
#include "engine/text/Utf.h"

namespace Client::Tools {

namespace {

constexpr char16_t EM_DASH = u'\u2014';

// The views point into text, which must outlive them. "AB  CD" gives the pieces 0..2, 3..3 and
// 4..6, and the empty middle one is dropped.
std::vector<std::u16string_view> SplitAtSpaces(std::u16string_view text) {
    std::vector<std::u16string_view> words;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(u' ', start);
        if (end == std::u16string_view::npos)
            end = text.size();
        if (end > start)
            words.push_back(text.substr(start, end - start));
        // After the last piece start is text.size() + 1, which ends the loop.
        start = end + 1;
    }
    return words;
}

const engine::Regex& WordPattern() {
    // Built once, on the first call. In [—-] the hyphen stands last and so is literal; the
    // lookarounds demand a space or the text's end on both sides, so "a--b" yields no dash.
    static const engine::Regex pattern("[\\w’':`,]+(?:-[\\w’':`,]+)*|(?<!\\S)[—-](?!\\S)");
    return pattern;
}

}  // namespace

bool TextTools::IsPunctSymbol(char16_t symbol) {
    return (symbol >= u' ' && symbol <= u'?') || symbol == EM_DASH;
}

std::vector<std::u16string> TextTools::WrapText(std::u16string_view text, int maxLineLength,
                                                float spaceWidth) {
    if (maxLineLength < 1)
        throw engine::ArgumentError("maxLineLength должен быть ≥ 1 (Parameter 'maxLineLength')");
    std::vector<std::u16string> lines;
    std::u16string line;
    float width = 0;
    for (std::u16string_view word : SplitAtSpaces(text)) {
        const auto length = static_cast<float>(word.size());
        // This guarantees that a word starting a fresh line fits on it, so the branches below
        // needn't check.
        if (word.size() > static_cast<std::size_t>(maxLineLength))
            throw engine::ArgumentError(engine::Format("Слово \"{0}\" длинее максимальной длины строки {1}",
                                                       engine::ToUtf8(word), maxLineLength));
        if (line.empty()) {
            line = word;
            width = length;
        } else if (static_cast<float>(maxLineLength) >= width + spaceWidth + length) {
            // The line stores one real space while width counts spaceWidth: at 0.5, "AB CD" has 5
            // characters but a width of 4.5.
            line += u' ';
            line += word;
            width += length + spaceWidth;
        } else {
            lines.push_back(std::move(line));
            line = word;
            width = length;
        }
    }
    // The loop stores a line only when the next word overflows it, so the last one is still
    // pending.
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

std::vector<std::u16string> TextTools::SplitTextIntoWords(std::u16string_view text) {
    std::vector<std::u16string> words;
    // all_of is true for an empty range, so the empty text leaves here as well.
    if (std::all_of(text.begin(), text.end(), [](char16_t c) { return engine::IsWhiteSpace(c); }))
        return words;
    // The pattern works on UTF-8, so each match is turned back to UTF-16 before its letters are
    // upper-cased in the current language.
    for (const engine::RegexMatch& match : WordPattern().Matches(engine::ToUtf8(text)))
        words.push_back(ToGameUpperCase(engine::ToUtf16(match.value)));
    return words;
}

}  // namespace Client::Tools
