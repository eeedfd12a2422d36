#pragma once

#include <limits>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class Font;
class ITextMetrics;

// One placed character; its box is in the text element's local space.
struct TextGlyph {
    char16_t character = 0;
    int characterIndex = 0;  // in the visible characters
    int run = 0;             // index of its run in the parsed text
    int line = 0;
    Rect box;
};

struct TextLine {
    int firstGlyph = 0;
    int glyphCount = 0;
    float width = 0;  // without trailing spaces
    Rect box;
};

struct TextLayoutResult {
    std::vector<TextGlyph> glyphs;
    std::vector<TextLine> lines;
    Vector2 size;  // the widest line and the height of all lines
};

struct TextLayoutSettings {
    const Font* font = nullptr;
    float fontSize = 36;
    // Lines break at spaces to stay within this width (and between the characters of scripts written without
    // spaces); a word wider than the width overflows its line rather than split.
    float wrapWidth = std::numeric_limits<float>::infinity();
    TextAnchor alignment = TextAnchor::UpperLeft;
    Rect area;  // where the lines are placed
};

// Breaks the text into lines ("\n" always breaks) and places every character. A line's trailing spaces do not
// count towards its width.
TextLayoutResult LayOutText(const ParsedText& text, const ITextMetrics& metrics,
                            const TextLayoutSettings& settings);

}  // namespace engine::ui
