/*
 * Exercises Regex through patterns a caller might use: a word splitter built on Unicode classes
 * and look-behind, byte positions, case folding across scripts, literal search and replace, and
 * rejection of bad patterns. Each test builds its own Regex, and the splitter test compares
 * matches by value alone.
 */
#include "engine/text/Regex.h"

#include <gtest/gtest.h>

#include "engine/errors/Errors.h"

namespace engine {
namespace {

std::vector<std::string> Values(const std::vector<RegexMatch>& matches) {
    std::vector<std::string> values;
    for (const RegexMatch& match : matches)
        values.push_back(match.value);
    return values;
}

TEST(RegexTest, SplitsAPhraseIntoWordsWithUnicodeWordClassAndLookBehind) {
    // The first branch takes word runs joined by inner hyphens; the second takes a dash only with
    // whitespace or a text edge on both sides, so the dash in "Ёлка—ель" separates words without
    // being one.
    const Regex words("[\\w’':`,]+(?:-[\\w’':`,]+)*|(?<!\\S)[—-](?!\\S)");
    using Words = std::vector<std::string>;
    EXPECT_EQ(Values(words.Matches("it's a well-known fact — really.")),
              (Words{"it's", "a", "well-known", "fact", "—", "really"}));
    EXPECT_EQ(Values(words.Matches("yes, no")), (Words{"yes,", "no"}));
    // The closing quote is outside the class and ends "ılık", leaving the comma to match alone.
    EXPECT_EQ(Values(words.Matches("Çay “ılık”, şeker - yok?")),
              (Words{"Çay", "ılık", ",", "şeker", "-", "yok"}));
    EXPECT_EQ(Values(words.Matches("Ёлка—ель; l’été")), (Words{"Ёлка", "ель", "l’été"}));
    EXPECT_TRUE(words.Matches("  ...  ").empty());
}

TEST(RegexTest, ReportsByteOffsetsAndMatchesCaseInsensitively) {
    const auto matches = Regex("ş\\w+").Matches("ağaç şeker");
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].value, "şeker");
    // "ağaç " takes 1+2+1+2+1 = 7 bytes, though it is five letters.
    EXPECT_EQ(matches[0].position, 7u);
    EXPECT_TRUE(Regex("ЁЛКА", RegexOptions::IgnoreCase).IsMatch("ёлка"));
    EXPECT_FALSE(Regex("^\\d+$").IsMatch("12a"));
}

TEST(RegexTest, ReplacesLiterallyOnBothSides) {
    const Regex solution("a.b (c)", RegexOptions::Literal | RegexOptions::IgnoreCase);
    EXPECT_EQ(solution.Replace("x A.B (C) y a.b (c) axb (c)", "<b>$1\\n</b>"),
              "x <b>$1\\n</b> y <b>$1\\n</b> axb (c)");
    EXPECT_EQ(solution.Replace("nothing here", "!"), "nothing here");
}

TEST(RegexTest, InvalidPatternThrows) {
    EXPECT_THROW(Regex("(unclosed"), ArgumentError);
    EXPECT_THROW(Regex("[z-a]"), ArgumentError);
}

}  // namespace
}  // namespace engine
