#include "engine/net/UrlEscape.h"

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

}  // namespace

std::string EscapeUrl(std::string_view text) {
    return Escape(text, "+");
}

std::string EscapeUrlPercent(std::string_view text) {
    return Escape(text, "%20");
}

}  // namespace engine::net
