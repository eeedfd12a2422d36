/*
 * Splits tagged text into styled runs, links and the plain visible characters, and escapes text
 * for use inside tagged text. The parser walks the UTF-16 text once from left to right. Tags only
 * change the open bold, italic, colour, spacing and link state, and each appended character takes
 * its style from that state. A tag that is rejected is appended as ordinary characters.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <charconv>

#include "engine/math/HtmlColor.h"
#include "engine/text/Utf.h"

namespace engine::ui {
namespace {

// Removes one pair of matching quotes. A lone quote character is kept, since it cannot be both
// ends of a pair.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "12x" parses as 12 but leaves a rest, so it is refused,
    // as is an empty string.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

constexpr std::u16string_view kNoParse = u"<noparse>";
constexpr std::u16string_view kNoParseEnd = u"</noparse>";

class Parser {
  public:
    explicit Parser(bool richText) : _richText(richText) {}

    ParsedText Parse(std::u16string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            // Tested before the other tags because ApplyTag does not know this one and would leave
            // it in the text.
            if (_richText && text.substr(i).starts_with(kNoParse)) {
                size_t start = i + kNoParse.size();
                size_t end = text.find(kNoParseEnd, start);
                for (char16_t character :
                     text.substr(start, end == std::u16string_view::npos ? end : end - start))
                    Append(character);
                if (end == std::u16string_view::npos)
                    break;
                i = end + kNoParseEnd.size();
                continue;
            }
            if (_richText && text[i] == u'<') {
                // A second "<" before any ">" means the first one is plain text. In "1<2<b>" the
                // first "<" is appended, and the scan goes on to find the real tag.
                size_t close = text.find_first_of(u"<>", i + 1);
                if (close != std::u16string_view::npos && text[close] == u'>' &&
                    ApplyTag(ToUtf8(text.substr(i + 1, close - i - 1)))) {
                    i = close + 1;
                    continue;
                }
            }
            Append(text[i]);
            ++i;
        }
        CloseLink();
        // The result is moved out, so a parser serves for one text.
        return std::move(_result);
    }

  private:
    TextStyle Current() const {
        TextStyle style;
        style.bold = _bold > 0;
        style.italic = _italic > 0;
        if (!_colors.empty())
            style.color = _colors.back();
        if (!_monospaces.empty()) {
            style.monospace = _monospaces.back().first;
            style.monospaceInEm = _monospaces.back().second;
        }
        style.link = _link;
        return style;
    }

    // A run begins only when a character arrives with a different style. Empty tag pairs therefore
    // add no run: "a<b></b>c" is the single run "ac".
    void Append(char16_t character) {
        TextStyle style = Current();
        if (_result.runs.empty() || _result.runs.back().style != style)
            _result.runs.push_back({{}, style});
        _result.runs.back().text.push_back(character);
        _result.characters.push_back(character);
        if (_link >= 0) {
            TextLinkInfo& link = _result.links[_link];
            ++link.characterCount;
            link.text += ToUtf8(character);
        }
    }

    // Only ends the collecting of characters; the link's entry stays in the result.
    void CloseLink() { _link = -1; }

    // Applies a tag (its text between the angle brackets); false when it is not one the parser knows.
    bool ApplyTag(const std::string& tag) {
        if (tag == "b") {
            ++_bold;
        } else if (tag == "/b") {
            // Bold is a depth, so in "<b><b>x</b>y</b>" the y is still bold. Stopping at zero
            // keeps a stray closing tag from cancelling a later opening one.
            _bold = std::max(0, _bold - 1);
        } else if (tag == "i") {
            ++_italic;
        } else if (tag == "/i") {
            _italic = std::max(0, _italic - 1);
        } else if (tag == "/color") {
            Pop(_colors);
        } else if (tag == "/mspace") {
            Pop(_monospaces);
        } else if (tag == "/link") {
            CloseLink();
        } else {
            return ApplyValueTag(tag);
        }
        return true;
    }

    // A tag of the form name=value.
    bool ApplyValueTag(const std::string& tag) {
        size_t equals = tag.find('=');
        if (equals == std::string::npos)
            return false;
        std::string_view name = std::string_view(tag).substr(0, equals);
        std::string_view value = Unquote(std::string_view(tag).substr(equals + 1));
        if (name == "color") {
            auto color = TryParseHtmlColor(value);
            if (!color)
                return false;
            _colors.push_back(*color);
            return true;
        }
        if (name == "mspace") {
            bool em = value.ends_with("em");
            // "0.6em" gives 0.6 in em, while "12px" and "12" both give 12 in canvas units.
            std::string_view number = em || value.ends_with("px") ? value.substr(0, value.size() - 2) : value;
            auto amount = ParseNumber(number);
            if (!amount)
                return false;
            _monospaces.emplace_back(*amount, em);
            return true;
        }
        if (name == "link") {
            CloseLink();
            // Taken before the push, so it is the index of the entry about to be added.
            _link = static_cast<int>(_result.links.size());
            _result.links.push_back({std::string(value), {}, static_cast<int>(_result.characters.size()), 0});
            return true;
        }
        return false;
    }

    template <class T>
    static void Pop(std::vector<T>& stack) {
        // A closing tag without an opening one is swallowed and has no effect.
        if (!stack.empty())
            stack.pop_back();
    }

    bool _richText;
    ParsedText _result;
    int _bold = 0;
    int _italic = 0;
    std::vector<Color> _colors;
    std::vector<std::pair<float, bool>> _monospaces;
    int _link = -1;
};

}  // namespace

std::string EscapeRichText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    // Working on bytes is enough, since "<" does not occur inside a longer UTF-8 sequence.
    // Shielding each "<" alone also copes with text that holds "</noparse>" itself, which would
    // end a wrapper around the whole text early.
    for (char character : text) {
        if (character == '<')
            escaped += "<noparse><</noparse>";
        else
            escaped += character;
    }
    return escaped;
}

ParsedText ParseRichText(std::string_view utf8, bool richText) {
    return Parser(richText).Parse(ToUtf16(utf8));
}

}  // namespace engine::ui
