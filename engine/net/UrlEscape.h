#pragma once

#include <string>
#include <string_view>

namespace engine::net {

// URL escaping of UTF-8 text. Letters, digits and "-", ".", "_", "~" stay as they are; every other byte
// becomes
// "%" and two upper-case hexadecimal digits.

// The form of URL-encoded form fields and query values: a space becomes "+".
std::string EscapeUrl(std::string_view text);
// Percent-encoding only: a space becomes "%20".
std::string EscapeUrlPercent(std::string_view text);
// The inverse of EscapeUrl: "+" is a space and "%" with two hexadecimal digits (either case) that byte; a "%"
// not followed by two hexadecimal digits stays as it is.
std::string UnescapeUrl(std::string_view text);
// The inverse of EscapeUrlPercent: "%" and two hexadecimal digits (either case) become that byte; a "%" not
// followed by two hexadecimal digits, and a "+", stay as they are.
std::string UnescapeUrlPercent(std::string_view text);

}  // namespace engine::net
