/*
 * Runs the parser on a folder of sources on disk, through the whole-folder Parse. One test reads
 * the helper's default folder and checks the values that come out. The parameterised one replaces
 * a theme file with faulty text and compares the complete message, so a change to the wording or
 * keyword lists in the parser must be made here too.
 */
#include "tools/content/ContentParser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/content/ContentError.h"
#include "tools/content/testing/ContentFolder.h"

namespace Quintavo::Content {
namespace {

using testing::ContentFolder;

TEST(ContentParserTest, ReadsThemesLevelsCluesAndMasks) {
    ContentFolder folder;
    ContentSources sources = ContentParser::Parse(folder.Path(), "content");
    ASSERT_EQ(sources.languages.size(), 1u);
    const LanguageSource& english = sources.languages[0];
    EXPECT_EQ(english.code, "en");
    EXPECT_EQ(english.themeGroup, ContentFolder::ThemeGroup);
    ASSERT_EQ(english.themes.size(), 2u);
    // Themes come in file name order, so index 0 is the first file by name.
    const ThemeSource& theme = english.themes[0];
    EXPECT_EQ(theme.key, 7001);
    EXPECT_EQ(theme.name, "By the hearth");
    EXPECT_FALSE(theme.looped);
    EXPECT_TRUE(english.themes[1].looped);
    EXPECT_EQ(theme.updatedMs, 1767571200000);  // 2026-01-05 00:00 UTC
    ASSERT_EQ(theme.levels.size(), 2u);
    const LevelSource& level = theme.levels[0];
    EXPECT_EQ(level.key, 700101);
    EXPECT_EQ(level.solution, "Bright fire");
    ASSERT_EQ(level.clues.size(), 2u);
    EXPECT_EQ(level.clues[1].word, "BRIGHT");
    EXPECT_EQ(level.clues[1].question, "Full of light");
    EXPECT_EQ(level.clues[1].mask, "..*...");
    // A clue without a mask statement keeps an empty mask.
    EXPECT_EQ(level.clues[0].mask, "");
    ASSERT_EQ(english.quizzes.size(), 1u);
    // The right answer's index is 1 because one other answer is listed before it.
    EXPECT_EQ(english.quizzes[0].questions[0].rightAnswer, 1);
    EXPECT_EQ(sources.servers, std::vector<std::string>{"{self}"});
    EXPECT_EQ(sources.goals.goals_size(), 1);
}

// One faulty theme file: the test's name suffix, the file's text and the exact message expected
// for it.
struct ParseFault {
    const char* name;
    const char* text;
    const char* fault;
};

const ParseFault ParseFaults[] = {
    {"ClueWithoutDefinition", "theme 1\nlevel 2\nclue FIRE flames\n",
     "content/en/themes/01-hearth.txt:3: expected WORD = clue text after \"clue\", found \"FIRE flames\""},
    {"KeyThatIsNoNumber", "theme one\n",
     "content/en/themes/01-hearth.txt:1: expected a whole number after \"theme\", found \"one\""},
    {"UnknownStatement", "theme 1\ncolour red\n",
     "content/en/themes/01-hearth.txt:2: unknown statement \"colour\": expected name, prior, picture, looped, "
     "updated, level, fact, solution, clue or mask"},
    {"ClueOutsideALevel", "theme 1\nclue FIRE = F\n",
     "content/en/themes/01-hearth.txt:2: \"clue\" outside a level: expected \"level KEY\" first"},
    {"BadDate", "theme 1\nupdated 2026-02-30\n",
     "content/en/themes/01-hearth.txt:2: expected a date YYYY-MM-DD or a time YYYY-MM-DDTHH:MM:SSZ after "
     "\"updated\", found \"2026-02-30\""},
};

class ContentParseFaultTest : public ::testing::TestWithParam<ParseFault> {};

TEST_P(ContentParseFaultTest, NamesThePathLineAndWhatWasExpected) {
    ContentFolder folder;
    folder.Write(ContentFolder::ThemeFile, GetParam().text);
    // Caught by hand so that the error list can be examined. The parser stops at the first fault,
    // so there is exactly one.
    try {
        ContentParser::Parse(folder.Path(), "content");
        FAIL() << "parsed";
    } catch (const ContentFailure& failure) {
        ASSERT_EQ(failure.Errors().size(), 1u);
        EXPECT_EQ(failure.Errors()[0].ToString(), GetParam().fault);
    }
}

// Uses each case's name as the test's suffix, so names must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Sources, ContentParseFaultTest, ::testing::ValuesIn(ParseFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Quintavo::Content
