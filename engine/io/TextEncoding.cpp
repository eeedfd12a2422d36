#include "engine/io/TextEncoding.h"

#include <cstddef>
#include <cstdint>

namespace engine::io {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        c = kReplacement;
    }
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads fixed-size code units of one byte order.
class Units {
  public:
    Units(std::string_view bytes, std::size_t width, bool bigEndian)
        : _bytes(bytes), _width(width), _bigEndian(bigEndian) {}

    bool HasWhole() const { return _next + _width <= _bytes.size(); }
    bool HasPartial() const { return _next < _bytes.size(); }

    std::uint32_t Next() {
        std::uint32_t unit = 0;
        for (std::size_t i = 0; i < _width; ++i) {
            std::size_t index = _bigEndian ? i : _width - 1 - i;
            unit = (unit << 8) | static_cast<unsigned char>(_bytes[_next + index]);
        }
        _next += _width;
        return unit;
    }

    std::uint32_t Peek() const {
        Units copy = *this;
        return copy.Next();
    }

  private:
    std::string_view _bytes;
    std::size_t _width;
    bool _bigEndian;
    std::size_t _next = 0;
};

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    Units units(bytes, 2, bigEndian);
    while (units.HasWhole()) {
        std::uint32_t unit = units.Next();
        if (unit >= 0xD800 && unit <= 0xDBFF && units.HasWhole()) {
            std::uint32_t low = units.Peek();
            if (low >= 0xDC00 && low <= 0xDFFF) {
                units.Next();
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                continue;
            }
        }
        AppendUtf8(out, unit);
    }
    if (units.HasPartial()) {
        AppendUtf8(out, kReplacement);
    }
    return out;
}

std::string DecodeUtf32(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    Units units(bytes, 4, bigEndian);
    while (units.HasWhole()) {
        AppendUtf8(out, units.Next());
    }
    if (units.HasPartial()) {
        AppendUtf8(out, kReplacement);
    }
    return out;
}

}  // namespace

std::string DecodeText(std::string_view bytes) {
    using namespace std::string_view_literals;
    // UTF-32 LE first: its mark begins with the UTF-16 LE mark.
    if (bytes.starts_with("\xFF\xFE\x00\x00"sv)) {
        return DecodeUtf32(bytes.substr(4), false);
    }
    if (bytes.starts_with("\x00\x00\xFE\xFF"sv)) {
        return DecodeUtf32(bytes.substr(4), true);
    }
    if (bytes.starts_with("\xEF\xBB\xBF"sv)) {
        return std::string(bytes.substr(3));
    }
    if (bytes.starts_with("\xFF\xFE"sv)) {
        return DecodeUtf16(bytes.substr(2), false);
    }
    if (bytes.starts_with("\xFE\xFF"sv)) {
        return DecodeUtf16(bytes.substr(2), true);
    }
    return std::string(bytes);
}

}  // namespace engine::io
