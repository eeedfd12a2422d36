/*
 * Flattens the styled runs into one list of characters with their advances, cuts that list into
 * line ranges, then measures each range and places its glyphs in the area. The ranges index the
 * flat list, so each glyph keeps the run and character index it came from. Y grows upwards here,
 * so lines stack by subtracting from the top of the text block.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/TextMetrics.h"

namespace engine::ui {
namespace {

struct Item {
    char16_t character;
    int characterIndex;
    int run;
    float advance;
};

bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t';
}

// Scripts written without spaces between words (Chinese, Japanese, Korean) may break before any character.
bool BreaksAnywhere(char16_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// Trims trailing spaces before summing: "one two " at 10 a character gives 70, and a range of
// nothing but spaces gives 0.
float Width(const std::vector<Item>& items, size_t begin, size_t end) {
    while (end > begin && IsSpace(items[end - 1].character))
        --end;
    float width = 0;
    for (size_t i = begin; i < end; ++i)
        width += items[i].advance;
    return width;
}

// Splits the items into lines, as [begin, end) ranges; newline items belong to no line.
std::vector<std::pair<size_t, size_t>> BreakLines(const std::vector<Item>& items, float wrapWidth) {
    std::vector<std::pair<size_t, size_t>> lines;
    size_t begin = 0;
    size_t lastSpace = SIZE_MAX;  // the last space of the current line
    float width = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        char16_t c = items[i].character;
        if (c == u'\n') {
            lines.emplace_back(begin, i);
            // Skips the newline itself. Two in a row leave an empty range, which still counts as a
            // line and takes its height.
            begin = i + 1;
            lastSpace = SIZE_MAX;
            width = 0;
            continue;
        }
        // A space never triggers a break, even past the wrap width; it only marks where a later
        // character may break.
        if (IsSpace(c)) {
            lastSpace = i;
            width += items[i].advance;
            continue;
        }
        // A line breaks after its last space, never inside a word: a word wider than the line overflows it.
        const bool canBreakHere = i > begin && (BreaksAnywhere(c) || BreaksAnywhere(items[i - 1].character));
        // With a width of 100 and 10 a character, "one two three" reaches 100 after "th"; the "r"
        // breaks the line at index 8, "th" is summed again as 20, and "r" makes it 30.
        if (width + items[i].advance > wrapWidth && (lastSpace != SIZE_MAX || canBreakHere)) {
            size_t breakAt = lastSpace != SIZE_MAX ? lastSpace + 1 : i;
            lines.emplace_back(begin, breakAt);
            begin = breakAt;
            lastSpace = SIZE_MAX;
            width = 0;
            for (size_t k = begin; k < i; ++k)
                width += items[k].advance;
        }
        width += items[i].advance;
    }
    // Text ending in a newline gets a last, empty line here; empty text gets no line.
    if (!items.empty())
        lines.emplace_back(begin, items.size());
    return lines;
}

}  // namespace

TextLayoutResult LayOutText(const ParsedText& text, const ITextMetrics& metrics,
                            const TextLayoutSettings& settings) {
    std::vector<Item> items;
    items.reserve(text.characters.size());
    // Counts across runs and includes newlines, which get no glyph, so a character index can run
    // ahead of the glyph's position in the result.
    int index = 0;
    for (size_t run = 0; run < text.runs.size(); ++run) {
        const TextStyle& style = text.runs[run].style;
        for (char16_t c : text.runs[run].text) {
            float advance = style.monospace
                                ? *style.monospace * (style.monospaceInEm ? settings.fontSize : 1.0f)
                                : metrics.Advance(settings.font, settings.fontSize, c, style.bold);
            items.push_back({c, index++, static_cast<int>(run), advance});
        }
    }

    TextLayoutResult result;
    float lineHeight = metrics.LineHeight(settings.font, settings.fontSize);
    auto lines = BreakLines(items, settings.wrapWidth);
    for (const auto& [begin, end] : lines)
        result.size.x = std::max(result.size.x, Width(items, begin, end));
    result.size.y = lineHeight * static_cast<float>(lines.size());

    const Rect& area = settings.area;
    float alignX = AlignmentOnAxis(settings.alignment, 0);
    float alignY = AlignmentOnAxis(settings.alignment, 1);
    // A 48 high text centred in a 90 high area starts 21 below its top. Text taller than the area
    // makes the difference negative and overflows according to the alignment.
    float top = area.YMax() - (area.height - result.size.y) * alignY;
    for (size_t l = 0; l < lines.size(); ++l) {
        auto [begin, end] = lines[l];
        TextLine line;
        line.firstGlyph = static_cast<int>(result.glyphs.size());
        line.width = Width(items, begin, end);
        float x = area.XMin() + (area.width - line.width) * alignX;
        float bottom = top - lineHeight * static_cast<float>(l + 1);
        line.box = {x, bottom, line.width, lineHeight};
        // Trailing spaces get glyphs too, so these can extend past the line's box.
        for (size_t i = begin; i < end; ++i) {
            result.glyphs.push_back({items[i].character,
                                     items[i].characterIndex,
                                     items[i].run,
                                     static_cast<int>(l),
                                     {x, bottom, items[i].advance, lineHeight}});
            x += items[i].advance;
        }
        line.glyphCount = static_cast<int>(result.glyphs.size()) - line.firstGlyph;
        result.lines.push_back(line);
    }
    return result;
}

}  // namespace engine::ui
