/*
 * Checks the character classes against a table that pairs each character with its expected
 * answers, followed by a few upper and lower case checks.
 */
#include "engine/text/CharacterClass.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CharacterClassTest, UnicodeClasses) {
    struct Case {
        char32_t c;
        // The rows below give their flags in this order. IsLetterOrDigit has no flag, since its
        // answer follows from letter and digit.
        bool letter, digit, word, white, punctuation;
    };
    // The telling rows are those where classes overlap or part: _ is both a word character and
    // punctuation, and the combining accent is a word character but not a letter.
    const Case cases[] = {
        {U'a', true, false, true, false, false},       {U'İ', true, false, true, false, false},
        {U'ж', true, false, true, false, false},       {U'7', false, true, true, false, false},
        {U'٣', false, true, true, false, false},       {U'_', false, false, true, false, true},
        {U'\u0301', false, false, true, false, false},  // combining acute accent
        {U'’', false, false, false, false, true},      {U'—', false, false, false, false, true},
        {U' ', false, false, false, true, false},      {U'\u00A0', false, false, false, true, false},
        {U'@', false, false, false, false, true},      {U'😀', false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // Prints the code point as a number, so a failure tells which row broke.
        EXPECT_EQ(IsLetter(c.c), c.letter) << static_cast<unsigned>(c.c);
        EXPECT_EQ(IsDigit(c.c), c.digit) << static_cast<unsigned>(c.c);
        EXPECT_EQ(IsLetterOrDigit(c.c), c.letter || c.digit) << static_cast<unsigned>(c.c);
        EXPECT_EQ(IsWordCharacter(c.c), c.word) << static_cast<unsigned>(c.c);
        EXPECT_EQ(IsWhiteSpace(c.c), c.white) << static_cast<unsigned>(c.c);
        EXPECT_EQ(IsPunctuation(c.c), c.punctuation) << static_cast<unsigned>(c.c);
    }
    EXPECT_TRUE(IsUpper(U'Ş'));
    EXPECT_TRUE(IsLower(U'ş'));
    EXPECT_FALSE(IsUpper(U'1'));
}

}  // namespace
}  // namespace engine
