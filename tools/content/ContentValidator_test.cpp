/*
 * Tests the validator mostly from end to end: a ContentFolder writes a small valid content tree,
 * the parser reads it, and the faults are compared as text. The refusal table spoils one file at a
 * time and expects exactly one fault, which works only while the untouched folder gives none; the
 * first test holds that down. The letter-case table skips files and parser and calls ValidateLevel
 * on a level built by hand. The last test looks at the daily rotation that the validator relies on
 * for its window.
 */
#include "tools/content/ContentValidator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "tools/content/ContentParser.h"
#include "tools/content/DailyCalendar.h"
#include "tools/content/testing/ContentFolder.h"

namespace Quintavo::Content {
namespace {

using testing::ContentFolder;
using ::testing::HasSubstr;

// A fixed day keeps the daily window the same whenever the tests run. The dates written in the
// DailyGap case depend on it: 2026-03-14 is covered and 2026-03-15 is the first gap.
constexpr std::chrono::sys_days Today{std::chrono::year{2026} / 3 / 15};

// Parses the folder anew on each call, so files must be written before it. The name "content" is
// what the places in the faults begin with, in place of the folder's real path.
std::vector<std::string> Faults(const ContentFolder& folder) {
    std::vector<std::string> faults;
    for (const ContentError& error :
         ContentValidator::Validate(ContentParser::Parse(folder.Path(), "content"), Today))
        faults.push_back(error.ToString());
    return faults;
}

// Needs QUINTAVO_SOURCE_DIR in the environment, since the real content is read from the source
// tree.
TEST(ContentValidatorTest, TheRepositorysContentAndTheTestFolderAreAccepted) {
    const char* source = std::getenv("QUINTAVO_SOURCE_DIR");
    // Stops the test here, as a path cannot be made from a null pointer.
    ASSERT_NE(source, nullptr);
    auto repository = ContentParser::Parse(std::filesystem::path(source) / "content", "content");
    // Reports the faults one by one, so a failed run shows the whole list with files and lines.
    for (const ContentError& error : ContentValidator::Validate(repository, Today))
        ADD_FAILURE() << error.ToString();
    // A language that is absent gives no fault, so a lower bound is needed to notice that some
    // were not read.
    EXPECT_GE(repository.languages.size(), 3u);

    // The refusal cases build on this folder; a fault in it would appear in them as a second,
    // unexpected one.
    ContentFolder folder;
    EXPECT_THAT(Faults(folder), ::testing::IsEmpty());
}

struct Refusal {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores.
    const char* name;
    // Relative to the content folder. It may also name a file the folder lacks, as 03-copy.txt
    // does to clash with the key of 02-loop.txt.
    const char* file;
    const char* text;
    const char* fault;  // the whole fault as reported, with file and line
};

// Each case replaces one file of the valid test folder by a tiny bad one.
const Refusal Refusals[] = {
    {"PhraseLetterNoClueGives", ContentFolder::ThemeFile,
     "theme 7001\nname N\npicture hearth\nlevel 1\nfact A bright fire.\nsolution Bright fire\nclue FIRE = F\n"
     "clue RIGHT = R\n",
     "content/en/themes/01-hearth.txt:4: the solution's letter \"B\" is given by no clue word"},
    {"ClueWordLongerThanTheBoard", ContentFolder::ThemeFile,
     "theme 7001\nname N\npicture hearth\nlevel 1\nfact Fire.\nsolution Fire\nclue FIRE = F\n"
     "clue EXTRAORDINARY = Very unusual\n",
     "content/en/themes/01-hearth.txt:8: the clue word \"EXTRAORDINARY\" has 13 letters; the board allows at most 12"},
    {"MaskLockingEveryCell", ContentFolder::ThemeFile,
     "theme 7001\nname N\npicture hearth\nlevel 1\nfact Fire.\nsolution Fire\nclue FIRE = F\nmask *=<#\n",
     "content/en/themes/01-hearth.txt:7: the mask \"*=<#\" locks every cell of \"FIRE\""},
    {"MaskOfAnotherLength", ContentFolder::ThemeFile,
     "theme 7001\nname N\npicture hearth\nlevel 1\nfact Fire.\nsolution Fire\nclue FIRE = F\nmask ..*\n",
     "content/en/themes/01-hearth.txt:7: the mask \"..*\" has 3 characters for the 4 letters of \"FIRE\""},
    {"EmptyTheme", ContentFolder::ThemeFile, "theme 7001\nname N\npicture hearth\n",
     "content/en/themes/01-hearth.txt:1: the theme has no levels"},
    {"DuplicateLevelKey", ContentFolder::ThemeFile,
     "theme 7001\nname N\npicture hearth\nlevel 5\nfact Fire.\nsolution Fire\nclue FIRE = F\n"
     "level 5\nfact Fire.\nsolution Fire\nclue FIRE = F\n",
     "content/en/themes/01-hearth.txt:8: duplicate level key 5, first used at content/en/themes/01-hearth.txt:4"},
    {"DuplicateThemeKeyAcrossFiles", "en/themes/03-copy.txt",
     "theme 7002\nname N\npicture hearth\nlevel 6\nfact Fire.\nsolution Fire\nclue FIRE = F\n",
     "content/en/themes/03-copy.txt:1: duplicate theme key 7002, first used at content/en/themes/02-loop.txt:1"},
    {"DailyGap", "en/daily.txt",
     "window 1 1\nday 2026-03-14\nlevel 1\nfact Sun.\nsolution Sun\nclue SUN = S\nlevel 2\nfact Sun.\nsolution Sun\n"
     "clue SUN = S\nlevel 3\nfact Sun.\nsolution Sun\nclue SUN = S\nlevel 4\nfact Sun.\nsolution Sun\nclue SUN = S\n",
     "content/en/daily.txt:1: daily gap: no puzzle for 2026-03-15 (give the day or the rule \"rotate\")"},
    {"SolutionWordLongerThanARow", ContentFolder::ThemeFile,
     "theme 7001\nname N\npicture hearth\nlevel 1\nfact Incomprehensibilities.\nsolution Incomprehensibilities\n"
     "clue INCOMPREHS = I\nclue BILITES = B\n",
     "content/en/themes/01-hearth.txt:4: the solution's word \"INCOMPREHENSIBILITIES\" is longer than a row of the "
     "board (16 cells)"},
    {"CharacterTheBoardWouldNumber", ContentFolder::ThemeFile,
     "theme 7001\nname N\npicture hearth\nlevel 1\nfact ¡Fire!\nsolution ¡Fire!\nclue FIRE = F\n",
     "content/en/themes/01-hearth.txt:4: the solution's character \"¡\" is neither a letter nor punctuation the board "
     "skips"},
    {"MissingPicture", ContentFolder::ThemeFile,
     "theme 7001\nname N\npicture nowhere\nlevel 1\nfact Fire.\nsolution Fire\nclue FIRE = F\n",
     "content/en/themes/01-hearth.txt:1: no picture \"nowhere.svg\" in the pictures folder"},
    {"TutorialOfThreeClues", "en/tutorial.txt", "level 1\nfact Slow.\nsolution Slow\nclue LOW = L\nclue SO = S\nclue OWL = O\n",
     "content/en/tutorial.txt:1: the tutorial has 3 clues; its lesson needs four"},
    {"TutorialLastStepWithoutAWord", "en/tutorial.txt",
     "level 1\nfact Slow and sad.\nsolution Slow and sad\nclue LOW = L\nclue SAND = S\nclue TEA = T\nclue SEAT = Y\n",
     "content/en/tutorial.txt:1: no phrase word holds a letter of the fourth clue that the first three lack; the "
     "lesson's last step has no word"},
    {"TutorialLetterNoStepReaches", "en/tutorial.txt",
     "level 1\nfact Slow and steady.\nsolution Slow and steady\nclue LOW = L\nclue SAND = S\nclue TEA = T\n"
     "clue YETI = Y\n",
     "content/en/tutorial.txt:1: the lesson cannot win the tutorial: no step types or hints \"I\" (steps 2 and 3 "
     "type the first two clue words, step 4 hints one letter, step 5 types \"steady\")"},
    {"TutorialLastStepsCaretInAnotherWord", "en/tutorial.txt",
     "level 1\nfact Sea seat.\nsolution Sea seat\nclue AS = A\nclue SA = S\nclue ASH = H\nclue TEE = T\n",
     "content/en/tutorial.txt:1: the lesson's last step types \"seat\", but its caret goes to \"SEA\", the first "
     "phrase word the earlier steps leave open"},
    {"GoalsTheGameWouldNotApply", "goals.txt", "set words_solved quiz_solved\nmetric words_solved 1 2 3\n",
     "content/goals.txt: the goals configuration is refused: QuizSolved must not be present in config goals."},
};

// Has no members of its own; it exists to tie the parameter type to the suite.
class ContentRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(ContentRefusalTest, NamesTheFileAndLine) {
    ContentFolder folder;
    folder.Write(GetParam().file, GetParam().text);
    // ElementsAre with one value also fails on extra faults, so a case's text must be valid in
    // every other respect. That is why even the tiny themes have a name, a picture and a fact that
    // contains the solution.
    EXPECT_THAT(Faults(folder), ::testing::ElementsAre(GetParam().fault));
}

INSTANTIATE_TEST_SUITE_P(Sources, ContentRefusalTest, ::testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContentValidatorTest, ALetterNoKeyboardOfTheLanguageTypesIsRefusedWhereItIsWritten) {
    ContentFolder folder;
    // Only the language code changes to German; the folder is still "en", so the expected places
    // begin with content/en. The folder's other files must pass as German too, or more faults
    // would be listed.
    folder.Write("en/language.txt", std::string("code de\nthemes ") + ContentFolder::ThemeGroup + "\ndaily " +
                                        ContentFolder::DailyGroup + "\nquizzes " + ContentFolder::QuizGroup +
                                        "\ngoals " + ContentFolder::GoalsGroup + "\n");
    // The ß stays as it is when the words are upper-cased, and GROßE gives it to the solution, so
    // the missing key is the only thing wrong. It is reported twice because the solution and the
    // clue word are checked separately; the Ü passes, as a German keyboard has it.
    folder.Write(ContentFolder::ThemeFile,
                 "theme 7001\nname N\npicture hearth\nlevel 1\nfact Die große Tür.\nsolution Große Tür\n"
                 "clue GROßE = Nicht klein\nclue TÜR = Ein Eingang\n");
    EXPECT_THAT(
        Faults(folder),
        ::testing::ElementsAre(
            "content/en/themes/01-hearth.txt:4: the solution has the letter \"ß\", which no keyboard of "
            "the language \"de\" types",
            "content/en/themes/01-hearth.txt:7: the clue word \"GROßE\" has the letter \"ß\", which no "
            "keyboard of the language \"de\" types"));
}

// Turkish letters are upper-cased as the Turkish board shows them: i and İ are one letter, ı and I another.
struct LetterCaseCase {
    const char* name;
    std::optional<Orvanta::Localizations::SystemLanguageOrvanta> language;
    const char* solution;
    const char* clue;
    const char* fault;  // empty: the level is accepted
};

// "Ilık ırmak" becomes ILIK IRMAK, and ILKRMA gives its six different letters. "Ilık" against İLİK
// finds L and K but no plain I, which is reported once although the word has two. The letters must
// also be on a keyboard of the language, or the typing check would add a fault.
const LetterCaseCase LetterCaseCases[] = {
    {"TurkishDottedIGivenByDottedCapital", Orvanta::Localizations::SystemLanguageOrvanta::Turkish, "Bir iki",
     "BİRKİ", ""},
    {"TurkishDotlessIGivenByPlainCapital", Orvanta::Localizations::SystemLanguageOrvanta::Turkish, "Ilık ırmak",
     "ILKRMA", ""},
    {"TurkishDotlessINotGivenByDottedCapital", Orvanta::Localizations::SystemLanguageOrvanta::Turkish, "Ilık",
     "İLİK", "the solution's letter \"I\" is given by no clue word"},
    {"TurkishDottedINotGivenByPlainCapital", Orvanta::Localizations::SystemLanguageOrvanta::Turkish, "Bir",
     "BIR", "the solution's letter \"İ\" is given by no clue word"},
    {"EnglishIGivenByPlainCapital", Orvanta::Localizations::SystemLanguageOrvanta::English, "Iris", "IRIS", ""},
};

class LetterCaseTest : public ::testing::TestWithParam<LetterCaseCase> {};

TEST_P(LetterCaseTest, SolutionLettersAreMatchedAsTheLanguagesBoardShowsThem) {
    const LetterCaseCase& c = GetParam();
    LevelSource level;
    level.place = {"level.txt", 1};
    level.key = 1;
    // Made from the solution, so the check that the fact contains it passes and only the letters
    // are under test.
    level.fact = std::string(c.solution) + ".";
    level.solution = c.solution;
    // The empty mask locks no cell, so the mask checks are passed over.
    level.clues.push_back(ClueSource{{"level.txt", 2}, c.clue, "A clue", ""});
    std::vector<std::string> faults;
    // Takes the bare message, without file and line, so the table need not repeat the places made
    // up above.
    for (const ContentError& error : ContentValidator::ValidateLevel(level, c.language))
        faults.push_back(error.message);
    // Looks at the first character: an empty text ends at once and means that no fault is
    // expected. The pointer itself must not be null.
    if (*c.fault)
        EXPECT_THAT(faults, ::testing::ElementsAre(c.fault));
    else
        EXPECT_THAT(faults, ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, LetterCaseTest, ::testing::ValuesIn(LetterCaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContentValidatorTest, RotationCoversTheWholeWindowAndKeepsADaysLevels) {
    ContentFolder folder;
    auto sources = ContentParser::Parse(folder.Path(), "content");
    // A reference into sources, which therefore has to stay alive and unchanged to the end of the
    // test.
    const DailySource& daily = sources.languages[0].daily;
    // The value is the folder's own; a source without a window would have 30.
    EXPECT_EQ(daily.daysBefore, 2);
    std::chrono::sys_days day = Today;
    auto levels = DailyCalendar::LevelsOf(daily, day);
    // Stops the test if the count is wrong, because levels[0] is read below.
    ASSERT_EQ(levels.size(), 4u);
    // Four pool levels: every day plays all four, starting where the day count puts it.
    std::set<std::int64_t> keys;
    // A set drops repeats, so four keys from four levels prove that no level is played twice on
    // the day.
    for (const LevelSource* level : levels)
        keys.insert(level->key);
    EXPECT_EQ(keys.size(), 4u);
    // Compares pointers: asking again for the same day must give the very same level first, not
    // just one with equal text.
    EXPECT_EQ(DailyCalendar::LevelsOf(daily, day)[0], levels[0]);
}

}  // namespace
}  // namespace Quintavo::Content
