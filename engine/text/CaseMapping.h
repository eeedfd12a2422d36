#pragma once

#include <string>
#include <string_view>

namespace engine {

// Invariant case mapping: each character to its simple Unicode upper or lower case, one for one, so a text
// keeps its length and its cells (ß stays ß, i becomes I).
char16_t ToUpperInvariant(char16_t letter);
char16_t ToLowerInvariant(char16_t letter);
std::u16string ToUpperInvariant(std::u16string_view text);
std::u16string ToLowerInvariant(std::u16string_view text);
std::string ToUpperInvariant(std::string_view utf8);
std::string ToLowerInvariant(std::string_view utf8);

// A language's full case mapping (ICU, language given as a code such as "tr" or "en-US"): Turkish and Azeri
// map i to İ and ı to I, and a character may become several (ß becomes SS).
std::u16string ToUpper(std::u16string_view text, std::string_view language);
std::u16string ToLower(std::u16string_view text, std::string_view language);
std::string ToUpper(std::string_view utf8, std::string_view language);
std::string ToLower(std::string_view utf8, std::string_view language);

}  // namespace engine
