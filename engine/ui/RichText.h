#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine::ui {

// How a stretch of text is drawn.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;  // none: the text's own colour
    // A fixed advance for every character: in em (times the font size) or in canvas units.
    std::optional<float> monospace;
    bool monospaceInEm = true;
    int link = -1;  // index into the links, or -1

    bool operator==(const TextStyle&) const = default;
};

// A stretch of characters with one style.
struct TextRun {
    std::u16string text;
    TextStyle style;
};

// A link of a rich text: its identifier and the characters it covers.
struct TextLinkInfo {
    std::string id;
    std::string text;
    int firstCharacterIndex = 0;  // in the visible characters
    int characterCount = 0;

    const std::string& GetLinkID() const { return id; }
};

// A text with its tags taken out: the visible characters in styled runs, and its links.
struct ParsedText {
    std::vector<TextRun> runs;
    std::vector<TextLinkInfo> links;
    std::u16string characters;  // every run's text, in order (UTF-16 units, as the project counts letters)
};

// Reads the rich-text tags the game uses:
//   <b>...</b>, <i>...</i>                bold and italic
//   <color=#RRGGBB>...</color>           any HTML hexadecimal colour, with or without quotes
//   <mspace=0.6em>...</mspace>           also in canvas units: <mspace=12>
//   <link="id">...</link>                also <link=id>; an open link ends at the next one
//   <noparse>...</noparse>               the characters inside are text, tags included (an unclosed one
//                                        runs to the end)
// Tags nest. A tag that is not one of these, or is malformed, stays in the text as it is written. Without
// rich text the whole string is text.
ParsedText ParseRichText(std::string_view utf8, bool richText);

// The text made safe to place inside rich text: every "<" is shielded, so whatever the text holds shows as
// written and no tag in it restyles its neighbours.
std::string EscapeRichText(std::string_view text);

}  // namespace engine::ui
