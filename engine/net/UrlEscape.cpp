/*
 * Escapes and unescapes byte by byte in a single pass. The form and percent variants share one
 * routine for each direction and differ only in how they treat a space or "+".
 */
#include "engine/net/UrlEscape.h"

#include "engine/text/HexDigit.h"

namespace engine::net {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string Escape(std::string_view text, std::string_view space) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    // The byte is unsigned so that 0xC3 splits into 12 and 3 and gives "%C3"; a negative char
    // would index outside kHex.
    for (unsigned char c : text) {
        if (IsUnreserved(c)) {
            escaped += static_cast<char>(c);
        } else if (c == ' ') {
            escaped += space;
        } else {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0xF];
        }
    }
    return escaped;
}

// "%" and two hexadecimal digits become that byte; with plusIsSpace a "+" becomes a space.
std::string Unescape(std::string_view text, bool plusIsSpace) {
    std::string unescaped;
    unescaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text: in "x%2" the "%" is at index 1, and 1 + 2 is not
        // below 3, so it stays literal.
        const int high = i + 2 < text.size() ? HexDigitValue(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? HexDigitValue(text[i + 2]) : -1;
        if (text[i] == '%' && high >= 0 && low >= 0) {
            unescaped += static_cast<char>(high * 16 + low);
            // Skips the two digits, while the loop's own step passes the "%". Decoded bytes are
            // not read again, so the "+" from "%2B" stays a "+".
            i += 2;
        } else if (plusIsSpace && text[i] == '+') {
            unescaped += ' ';
        } else {
            unescaped += text[i];
        }
    }
    return unescaped;
}

}  // namespace

std::string EscapeUrl(std::string_view text) {
    return Escape(text, "+");
}

std::string EscapeUrlPercent(std::string_view text) {
    return Escape(text, "%20");
}

std::string UnescapeUrl(std::string_view text) {
    return Unescape(text, true);
}

std::string UnescapeUrlPercent(std::string_view text) {
    return Unescape(text, false);
}

}  // namespace engine::net
