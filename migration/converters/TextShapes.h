#pragma once

#include <string_view>

namespace Client::Scripts::React::Serialization {

// The shapes of text that the lenient converters tell apart. Blanks are the ASCII white-space characters.

// Empty, or made only of blanks.
bool IsBlank(std::string_view text);
// Without the blanks at both ends.
std::string_view Trim(std::string_view text);
// Starts with first and ends with last (one character may be both).
bool Encloses(std::string_view text, char first, char last);
// The exact, case-sensitive text null, which the previous edition wrote for a missing value.
inline bool IsNullText(std::string_view text) {
    return text == "null";
}

}  // namespace Client::Scripts::React::Serialization
