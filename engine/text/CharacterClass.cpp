/*
 * Answers questions about a code point from ICU's character data, mostly with one ICU call each;
 * IsWordCharacter combines several tests.
 */
#include "engine/text/CharacterClass.h"

#include <unicode/uchar.h>

namespace engine {
namespace {

UChar32 CodePoint(char32_t c) {
    return static_cast<UChar32>(c);
}

bool InCategories(char32_t c, uint32_t mask) {
    // The macro yields one bit for the code point's general category, so a single AND tests
    // several categories.
    return (U_GET_GC_MASK(CodePoint(c)) & mask) != 0;
}

}  // namespace

bool IsLetter(char32_t c) {
    return u_isalpha(CodePoint(c));
}
bool IsDigit(char32_t c) {
    return u_isdigit(CodePoint(c));
}
bool IsLetterOrDigit(char32_t c) {
    return u_isalnum(CodePoint(c));
}
bool IsUpper(char32_t c) {
    return u_isupper(CodePoint(c));
}
bool IsLower(char32_t c) {
    return u_islower(CodePoint(c));
}
bool IsWhiteSpace(char32_t c) {
    return u_isUWhiteSpace(CodePoint(c));
}
bool IsPunctuation(char32_t c) {
    return u_ispunct(CodePoint(c));
}

bool IsWordCharacter(char32_t c) {
    // The two joiners are format characters, which neither the alphabetic test nor the mask
    // covers, so they are named one by one.
    return u_isUAlphabetic(CodePoint(c)) || InCategories(c, U_GC_M_MASK | U_GC_ND_MASK | U_GC_PC_MASK) ||
           c == 0x200C || c == 0x200D;
}

}  // namespace engine
