/*
 * Tests the punctuation check, the line wrapping and the word splitting with tables of inputs and
 * expected results. The first two need no environment and are plain tests; splitting depends on
 * the current language, so its tests use the app fixture and set the language first. Expected
 * words are written in UTF-8 and compared after conversion by Utf8.
 */
#include "gametools/TextTools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/errors/Errors.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/AppFixture.h"
#include "engine/text/Utf.h"
#include "model/SystemLanguageOrvanta.h"

namespace Client::Tools {
namespace {

using Orvanta::Localizations::SystemLanguageOrvanta;
using ::testing::ElementsAreArray;

// Converts the results to UTF-8, so that they compare with plain literals and a failed match
// prints readable words.
std::vector<std::string> Utf8(const std::vector<std::u16string>& words) {
    std::vector<std::string> texts;
    for (const std::u16string& word : words)
        texts.push_back(engine::ToUtf8(word));
    return texts;
}

TEST(TextToolsTest, PunctSymbolsAreTheAsciiRunUpToTheQuestionMarkAndTheEmDash) {
    // The rows include the neighbours of the range, U+001F and '@', and the en dash U+2013, which
    // is not accepted although the em dash is.
    const struct {
        char16_t symbol;
        bool punct;
    } cases[] = {
        {u' ', true},       {u'!', true},       {u'/', true},  {u'7', true},  {u':', true},
        {u'?', true},       {u'\u2014', true},  {u'@', false}, {u'A', false}, {u'\u00AB', false},
        {u'\u2013', false}, {u'\u001F', false}, {u'_', false},
    };
    // The symbol is printed as a number, since some of the cases have no visible form.
    for (const auto& c : cases)
        EXPECT_EQ(TextTools::IsPunctSymbol(c.symbol), c.punct) << static_cast<int>(c.symbol);
}

TEST(TextToolsTest, WrapTextFillsEachLineWhileTheNextWordAndItsSpaceStillFit) {
    // In the row with limit 9 and space 0.5, ONE TWO takes 3 + 0.5 + 3 = 6.5; THREE would make it
    // 12, and THREE with FOUR is 9.5, just over the limit, so each gets its own line.
    const struct {
        std::u16string text;
        int maxLineLength;
        float spaceWidth;
        std::vector<std::string> lines;
    } cases[] = {
        {u"AB CD EF", 5, 1, {"AB CD", "EF"}},
        {u"AB CD EF", 5, 2, {"AB", "CD", "EF"}},
        {u"AB   CD  EF", 5, 1, {"AB CD", "EF"}},
        {u"AB CD", 5, 0.5f, {"AB CD"}},
        {u"ONE TWO THREE FOUR", 9, 0.5f, {"ONE TWO", "THREE", "FOUR"}},
        {u"ABCDE", 5, 1, {"ABCDE"}},
        {u"    ", 5, 1, {}},
        {u"", 5, 1, {}},
    };
    for (const auto& c : cases)
        EXPECT_THAT(Utf8(TextTools::WrapText(c.text, c.maxLineLength, c.spaceWidth)),
                    ElementsAreArray(c.lines))
            << engine::ToUtf8(c.text) << " / " << c.maxLineLength << " / " << c.spaceWidth;
}

TEST(TextToolsTest, WrapTextRefusesAShortLineAndAWordLongerThanALine) {
    try {
        TextTools::WrapText(u"AB", 0, 1);
        // Reached only if nothing was thrown; without it a missing error would let the test pass.
        FAIL() << "a line length of 0 was taken";
    } catch (const engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "maxLineLength должен быть ≥ 1 (Parameter 'maxLineLength')");
    }
    try {
        // AB fits, so the error comes from the second word: ÉCRITURE has 8 UTF-16 units against a
        // limit of 6.
        TextTools::WrapText(u"AB ÉCRITURE", 6, 1);
        FAIL() << "a word longer than the line was taken";
    } catch (const engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Слово \"ÉCRITURE\" длинее максимальной длины строки 6");
    }
}

// The app fixture provides the preferences in which the language is kept.
class TextToolsSplitTest : public engine::testing::AppFixture {
  protected:
    // Stores the language's number under "lang"; the tests rely on
    // AppLocalization::CurrentLanguage() following it, even when it changes within a test.
    static void UseLanguage(SystemLanguageOrvanta language) {
        engine::PlayerPrefs::SetInt("lang", static_cast<int>(language));
    }
};

TEST_F(TextToolsSplitTest, SplitKeepsWordCharactersApostrophesAndJoinedHyphensAndDropsOtherPunctuation) {
    UseLanguage(SystemLanguageOrvanta::English);
    // The comma stays in "YES," because the pattern counts it as part of a word, whereas the full
    // stop after "really" is dropped. "end-" loses its hyphen, as a hyphen needs word characters
    // on both sides to join them.
    const struct {
        std::u16string text;
        std::vector<std::string> words;
    } cases[] = {
        {u"it's a well-known fact — really.", {"IT'S", "A", "WELL-KNOWN", "FACT", "—", "REALLY"}},
        {u"yes, no", {"YES,", "NO"}},
        {u"l’été: 10 - 12?", {"L’ÉTÉ:", "10", "-", "12"}},
        {u"\"quoted\" (words)!", {"QUOTED", "WORDS"}},
        {u"end-", {"END"}},
        {u"a--b", {"A", "B"}},
        {u"   ", {}},
        {u"", {}},
    };
    for (const auto& c : cases)
        EXPECT_THAT(Utf8(TextTools::SplitTextIntoWords(c.text)), ElementsAreArray(c.words))
            << engine::ToUtf8(c.text);
}

TEST_F(TextToolsSplitTest, SplitUpperCasesTheDottedAndDotlessIByTheTurkishRuleOnlyUnderTurkish) {
    UseLanguage(SystemLanguageOrvanta::Turkish);
    // The first word tests i to İ, the second ı to I; the same iyi under English then gives a
    // plain I.
    EXPECT_THAT(Utf8(TextTools::SplitTextIntoWords(u"iyi ılık")), ElementsAreArray({"İYİ", "ILIK"}));
    UseLanguage(SystemLanguageOrvanta::English);
    EXPECT_THAT(Utf8(TextTools::SplitTextIntoWords(u"iyi")), ElementsAreArray({"IYI"}));
}

}  // namespace
}  // namespace Client::Tools
