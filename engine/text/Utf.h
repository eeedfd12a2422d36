#pragma once

#include <string>
#include <string_view>

namespace engine {

// How text is held: texts are UTF-8 std::string; a letter is one UTF-16 code unit (char16_t), and a run of
// letters a std::u16string, so that "the n-th character" and "the length" count UTF-16 units. Malformed input
// becomes U+FFFD in both directions.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
std::string ToUtf8(char16_t letter);

// The text without a leading UTF-8 byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view utf8);

}  // namespace engine
