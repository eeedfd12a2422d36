// The play of a level on the real game screen: typing, word checks, locks, deleting, hints, the win, the
// restart, the settings and the exit, with their sounds, vibrations, marks, events and saves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsEventRecorder.h"
#include "screens/testing/CommonGameplayFixture.h"

namespace Client::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Orvanta::UI::VibrationType;

// Board words: 0 CAT, 1 YES (its E locked until a neighbour is solved), 2 SEA, 3 CATS, 4 SAY, 5 YES.
enum Words { Cat = 0, Yes = 1, Sea = 2, Cats = 3, Say = 4, PhraseYes = 5 };
constexpr int32_t C = 1, A = 2, T = 3, S = 4, Y = 5, E = 6;

class CommonGameplayTest : public CommonGameplayFixture {
  protected:
    std::u16string Letters(int word) const {
        std::u16string letters;
        for (const auto* cell : Word(word).GetWordView().LetterViews())
            letters += cell->Symbol() ? cell->Symbol() : u'_';
        return letters;
    }
    bool Completed(int word) const { return Word(word).GetWordView().Completed(); }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : Orvanta::Analytics::AnalyticsEventRecorder::Events())
            names.push_back(event.Name);
        return names;
    }
};

TEST_F(CommonGameplayTest, TheFirstCellIsSelectedAtLoad) {
    Load();
    EXPECT_EQ(gameplay->CurrentWordContainer(), &Word(Cat));
    EXPECT_EQ(gameplay->CurrentLetterIndex(), C);
    EXPECT_EQ(saver->saves, 0) << "selecting saves nothing";
    EXPECT_EQ(gameplay->CountOfWordsInLevel(), 3);
    EXPECT_THAT(onboarding->starts, ElementsAre(0));
}


// A scripted board state: keystrokes ("C" types, "<" is backspace, "?" is a hint, "@w.c" selects cell c of
// word w), then what the board, the feedback and the saves must show.
struct BoardCase {
    const char* name;
    std::vector<std::string> steps;
    std::vector<std::pair<int, std::u16string>> letters;  // word, its cells ('_' empty)
    std::vector<int> completedWords;
    std::vector<std::string> sounds;  // of the last step
    std::vector<VibrationType> vibrations;  // of the last step
    int savesOfLastStep;
    std::vector<int32_t> completedNumbers;
    std::vector<int> redWords;
    int32_t selectedNumber = 0;  // 0: not checked
};

class BoardStates : public CommonGameplayTest, public ::testing::WithParamInterface<BoardCase> {
  protected:
    void Run(const std::string& step) {
        if (step == "<")
            Backspace();
        else if (step == "?")
            PressHint();
        else if (step[0] == '@')
            Select(step[1] - '0', step[3] - '0');
        else
            Type(static_cast<char16_t>(step[0]));
        Steps(12);  // the clips (0.1 s) end, so a sound that does not overlap may play again
    }
};

TEST_P(BoardStates, ShowTheirCellsFeedbackAndSaves) {
    const BoardCase& c = GetParam();
    Load();
    for (size_t i = 0; i + 1 < c.steps.size(); ++i)
        Run(c.steps[i]);
    TakeSounds();
    TakeVibrations();
    const int savesBefore = saver->saves;
    Run(c.steps.back());

    for (const auto& [word, letters] : c.letters)
        EXPECT_EQ(Letters(word), letters) << "word " << word;
    for (int word = 0; word < 6; ++word) {
        const bool expected =
            std::find(c.completedWords.begin(), c.completedWords.end(), word) != c.completedWords.end();
        EXPECT_EQ(Completed(word), expected) << "word " << word;
    }
    for (int word = 0; word < 3; ++word) {
        auto& row = dynamic_cast<Board::GameplayScrollElement&>(Word(word));
        const bool expected = std::find(c.redWords.begin(), c.redWords.end(), word) != c.redWords.end();
        EXPECT_EQ(row.RedHighlightIsEnable(), expected) << "red mark of word " << word;
    }
    EXPECT_EQ(TakeSounds(), c.sounds);
    EXPECT_EQ(TakeVibrations(), c.vibrations);
    EXPECT_EQ(saver->saves - savesBefore, c.savesOfLastStep);
    EXPECT_THAT(std::vector<int32_t>(Record().completedlettersindexes().begin(),
                                     Record().completedlettersindexes().end()),
                ::testing::ElementsAreArray(c.completedNumbers));
    if (c.selectedNumber)
        EXPECT_EQ(gameplay->CurrentLetterIndex(), c.selectedNumber);
}

const BoardCase kBoardCases[] = {
    {"ALetterGoesIntoEveryCellOfTheSelectedNumber",
     {"A"},
     {{Cat, u"A__"}, {Cats, u"A___"}, {Sea, u"___"}},
     {},
     {"click"},
     {},
     1,
     {},
     {},
     A},
    {"ARightClueSoundsCompletesItsNumbersEverywhereAndMovesToTheNextRow",
     {"C", "A", "T"},
     {{Cat, u"CAT"}, {Cats, u"CAT_"}, {Sea, u"__A"}, {Yes, u"___"}},
     {Cat},
     {"click", "correct", "click"},
     {VibrationType::SUCCESS},
     2,
     {C, A, T},
     {},
     Y},
    {"AWrongFillSoundsOnceAndIsMarkedRed",
     {"@2.0", "S", "X", "A"},
     {{Sea, u"SXA"}},
     {},
     {"click", "incorrect"},
     {VibrationType::LIGHT_IMPACT},
     1,
     {},
     {Sea}},
    {"AWrongFillAgainWithoutDeletingIsOnlyMarked",
     {"@2.0", "S", "X", "A", "@2.1", "Z"},
     {{Sea, u"SZA"}},
     {},
     {"click"},
     {VibrationType::LIGHT_IMPACT},
     1,
     {},
     {Sea}},
    {"ADeletionClearsTheMarkOfAWordNoLongerFull",
     {"@2.0", "S", "X", "A", "<", "@2.1", "Z"},
     {{Sea, u"SZ_"}},
     {},
     {"click"},
     {},
     1,
     {},
     {}},
    {"AWrongFillAfterADeletionInTheWordSoundsAgain",
     {"@2.0", "S", "X", "A", "<", "A"},
     {{Sea, u"SXA"}},
     {},
     {"click", "incorrect"},
     {VibrationType::LIGHT_IMPACT},
     1,
     {},
     {Sea}},
    {"TheWrongWordMadeRightSoundsCorrectAndLosesItsMark",
     {"@2.0", "S", "X", "A", "@2.1", "E"},
     {{Sea, u"SEA"}},
     {Sea},
     {"click", "correct", "click"},
     {VibrationType::SUCCESS},
     2,
     {S, E, A},
     {}},
    // The phrase's YES is filled by the S typed in SEA; completing it opens the clue YES's lock, and that
    // word, its letters already in, completes too. SEA stays selected: no "correct".
    {"WordsFilledThroughASharedNumberCompleteSilentlyAndOpenTheLockBesideThem",
     {"@5.0", "Y", "E", "@2.0", "S"},
     {{PhraseYes, u"YES"}, {Yes, u"YES"}, {Sea, u"SE_"}},
     {Yes, PhraseYes},
     {"click"},
     {VibrationType::SUCCESS, VibrationType::SUCCESS},
     3,
     {Y, E, S},
     {},
     A},
    {"TypingOnASolvedNumberChangesNothingButSaves",
     {"C", "A", "T", "@3.0", "X"},
     {{Cats, u"CAT_"}},
     {Cat},
     {"click"},
     {},
     1,
     {C, A, T},
     {}},
    {"BackspaceRemovesTheSelectedNumberEverywhereAndSaves",
     {"@0.1", "A", "@0.1", "<"},
     {{Cat, u"___"}, {Sea, u"___"}, {Say, u"___"}},
     {},
     {"click"},
     {},
     1,
     {},
     {},
     A},
    {"BackspaceOnAnEmptyCellStepsBackRemovesThereAndSavesNothing",
     {"C", "A", "<"},
     {{Cat, u"C__"}, {Cats, u"C___"}},
     {},
     {"click"},
     {},
     0,
     {},
     {},
     A},
    {"BackspaceStepsBackOverSolvedCells",
     {"@2.0", "S", "E", "A", "@3.0", "C", "@3.2", "<"},
     {{Cats, u"_A_S"}, {Cat, u"_A_"}},
     {Sea},
     {"click"},
     {},
     0,
     {S, E, A},
     {},
     C},
    {"BackspaceAtTheFirstOpenCellRemovesNothing",
     {"<"},
     {{Cat, u"___"}},
     {},
     {"click"},
     {},
     0,
     {},
     {},
     C},
    {"BackspaceOnASolvedNumberRemovesNothingButSaves",
     {"C", "A", "T", "@3.1", "<"},
     {{Cats, u"CAT_"}},
     {Cat},
     {"click"},
     {},
     1,
     {C, A, T},
     {},
     A},
};

INSTANTIATE_TEST_SUITE_P(Board, BoardStates, ::testing::ValuesIn(kBoardCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Client::testing
