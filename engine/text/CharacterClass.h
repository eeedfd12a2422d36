#pragma once

namespace engine {

// Unicode character classes of a code point (a char16_t letter converts), answered from ICU's character
// database.
bool IsLetter(char32_t c);  // general category L
bool IsDigit(char32_t c);   // decimal digit, Nd
bool IsLetterOrDigit(char32_t c);
bool IsUpper(char32_t c);        // Lu
bool IsLower(char32_t c);        // Ll
bool IsWhiteSpace(char32_t c);   // the White_Space property
bool IsPunctuation(char32_t c);  // general category P
// What a regular expression's \w matches: alphabetic, marks, decimal digits, connector punctuation and the
// two joiners.
bool IsWordCharacter(char32_t c);

}  // namespace engine
