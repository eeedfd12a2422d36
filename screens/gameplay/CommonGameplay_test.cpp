// The play of a level on the real game screen: typing, word checks, locks, deleting, hints, the win, the
// restart, the settings and the exit, with their sounds, vibrations, marks, events and saves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "platform/analytics/AnalyticsEventRecorder.h"
#include "screens/testing/CommonGameplayFixture.h"

namespace Client::testing {
namespace {

using Orvanta::UI::VibrationType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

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
    // How often the analytics event was sent.
    int Count(const std::string& name) const {
        const auto names = EventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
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
    std::vector<std::string> sounds;        // of the last step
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
    if (c.selectedNumber) {
        EXPECT_EQ(gameplay->CurrentLetterIndex(), c.selectedNumber);
    }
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
    {"BackspaceAtTheFirstOpenCellRemovesNothing", {"<"}, {{Cat, u"___"}}, {}, {"click"}, {}, 0, {}, {}, C},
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

// A clue typed right is reported as solved; one typed wrong as failed, with the word as typed, and counted
// in the record's wrong answers that the win reports.
TEST_F(CommonGameplayTest, EachFilledClueIsReportedOnceAsSolvedOrFailed) {
    Load();
    for (char16_t letter : u"CAT")
        if (letter)
            Type(letter);
    Select(Sea, 0);  // its A is in already
    Type(u'S');
    Type(u'X');
    ASSERT_EQ(wordAnalytics->sent.size(), 2u);
    EXPECT_FALSE(wordAnalytics->sent[0].failed);
    EXPECT_EQ(wordAnalytics->sent[0].word.Answer, "CAT");
    EXPECT_EQ(wordAnalytics->sent[0].word.Type, "words");
    EXPECT_TRUE(wordAnalytics->sent[1].failed);
    EXPECT_EQ(wordAnalytics->sent[1].word.Answer, "SEA");
    EXPECT_EQ(wordAnalytics->sent[1].result, "SXA");
    EXPECT_EQ(Record().totalwronganswers(), 1);
}

TEST_F(CommonGameplayTest, AHeldKeyOffersItsVariantsAndTheReleaseTypesThePickedOne) {
    Load();
    auto& keyboard = *window->KeyboardView();
    auto symbols =
        std::make_shared<ClientMigration::Scripts::SymbolList>(ClientMigration::Scripts::SymbolList{u'C'});
    keyboard.OnButtonHold().Invoke(engine::ui::RequireRectTransform(keyboard), symbols);
    Steps(2);
    EXPECT_TRUE(keyboard.KeyboardTooltip().GetGameObject().ActiveSelf());
    const int saves = saver->saves;
    input->OnMove().Invoke({0, 0});
    input->OnPointerUp().Invoke();

    EXPECT_EQ(Letters(Cat), u"C__");
    EXPECT_EQ(saver->saves - saves, 1);
    EXPECT_FALSE(keyboard.KeyboardTooltip().GetGameObject().ActiveSelf());
    input->OnPointerUp().Invoke();  // the release is followed once
    EXPECT_EQ(saver->saves - saves, 1);
}

// --- Hints ---

TEST_F(CommonGameplayTest, AHintFromTheBalanceRevealsTheLetterEverywhereAndIsPaidOnce) {
    Load();
    int usedHints = 0;
    std::u16string lettersAtReport;
    dailyGoals->OnUseHint().Add([&] {
        ++usedHints;
        lettersAtReport = Letters(Sea);
    });
    Select(Sea, 1);
    TakeSounds();
    const int saves = saver->saves;
    PressHint();
    Steps(2);

    EXPECT_EQ(Letters(Sea), u"_E_");
    EXPECT_EQ(Letters(PhraseYes), u"_E_");
    EXPECT_TRUE(Cell(Sea, 1).IsComplete());
    EXPECT_TRUE(Cell(Yes, 1).IsComplete()) << "the locked E is solved with its number";
    EXPECT_EQ(hints->Get(), 2);
    EXPECT_THAT(TakeSounds(), ::testing::Contains("hint"));
    EXPECT_EQ(usedHints, 1);
    EXPECT_EQ(lettersAtReport, u"_E_") << "the hint is reported after its letter is set";
    EXPECT_EQ(saver->saves - saves, 1);
    EXPECT_THAT(Record().completedlettersindexes(), ElementsAre(E));
    EXPECT_EQ(gameplay->CurrentLetterIndex(), A) << "the caret moves on";
    EXPECT_THAT(gameAds->RewardedPlacements(), IsEmpty());

    PressHint();  // on A now
    PressHint();
    Steps(2);
    EXPECT_EQ(hints->Get(), 0);
    EXPECT_TRUE(Completed(Sea));
}

TEST_F(CommonGameplayTest, AHintOnASolvedNumberDoesNothingAndCostsNothing) {
    Load();
    for (char16_t letter : std::u16string(u"CAT"))
        Type(letter);
    Select(Cats, 0);
    const int saves = saver->saves;
    PressHint();
    EXPECT_EQ(hints->Get(), 3);
    EXPECT_EQ(saver->saves, saves);
    EXPECT_THAT(gameAds->RewardedPlacements(), IsEmpty());
}

struct RewardCase {
    const char* name;
    Orvanta::Ads::RewardResult result;
    bool revealed;
    const char* alert;  // "" for none
};

class RewardedHints : public CommonGameplayTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedHints, WithoutHintsTheRewardedAdDecides) {
    const RewardCase& c = GetParam();
    hints->Set(0, true);
    Load();
    EXPECT_THAT(window->HintButton()->GetGameObject().GetComponentsInChildren<engine::ui::Text>(true),
                ::testing::Contains(::testing::Property(&engine::ui::Text::GetText, "Ad")));
    gameAds->HoldAnswers();
    const int saves = saver->saves;
    PressHint();
    ASSERT_THAT(gameAds->RewardedPlacements(), ElementsAre("hint"));
    EXPECT_EQ(Letters(Cat), u"___") << "nothing before the ad has closed";
    gameAds->AnswerRewarded(c.result);
    Steps(2);

    EXPECT_EQ(Letters(Cat), c.revealed ? u"C__" : u"___");
    EXPECT_EQ(hints->Get(), 0) << "a hint earned is spent at once; none is charged otherwise";
    EXPECT_EQ(saver->saves - saves, c.revealed ? 1 : 0);
    if (*c.alert) {
        ASSERT_EQ(alerts->shown.size(), 1u);
        EXPECT_EQ(alerts->shown[0].kind, c.alert);
        EXPECT_EQ(alerts->shown[0].place, Scripts::Services::NoInternetPlace::Hint);
        EXPECT_FALSE(alerts->shown[0].withRetry);
    } else {
        EXPECT_THAT(alerts->shown, IsEmpty());
    }
}

using Orvanta::Ads::RewardResult;
INSTANTIATE_TEST_SUITE_P(
    Hint, RewardedHints,
    ::testing::Values(RewardCase{"Finished", RewardResult::Finished, true, ""},
                      RewardCase{"NotReady", RewardResult::NotReady, false, "no_video"},
                      RewardCase{"NoRewardNoInter", RewardResult::NoRewardNoInter, false, "no_video"},
                      RewardCase{"NoInternet", RewardResult::NoInternet, false, "no_internet"},
                      RewardCase{"DisabledVideo", RewardResult::DisabledVideo, false, ""},
                      RewardCase{"Canceled", RewardResult::Canceled, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Badges ---

TEST_F(CommonGameplayTest, TheBadgesFollowTheHintBalanceAndTheFreeHint) {
    freeHints->available = true;
    freeHints->count = 2;
    Load();
    auto badgeTexts = [&] {
        std::vector<std::string> texts;
        for (const auto* text :
             window->HintButton()->GetGameObject().GetComponentsInChildren<engine::ui::Text>(true))
            texts.push_back(text->GetText());
        return texts;
    };
    EXPECT_THAT(badgeTexts(), ::testing::Contains("3"));
    EXPECT_TRUE(window->FreeHintBadgeActive());
    EXPECT_EQ(window->FreeHintBadgeText(), "2");

    for (const auto& [count, text] :
         std::vector<std::pair<int, std::string>>{{0, "Ad"}, {12, "12"}, {1, "1"}}) {
        hints->Set(count, true);
        EXPECT_THAT(badgeTexts(), ::testing::Contains(text)) << count;
    }
    freeHints->Change(false);
    EXPECT_FALSE(window->FreeHintBadgeActive());
}

// --- The win ---

using CommonGameplayWinTest = CommonGameplayTest;

TEST_F(CommonGameplayWinTest, TheWinIsBookedOnceAndRaisesWinAfterOnePointTwoSeconds) {
    Load();
    int wins = 0, readOut = -1, basicLevels = 0;
    std::vector<std::string> reports;
    gameplay->Win().Add([&] { ++wins; });
    // The level is booked before the goals hear of it, the words before the mode's finish.
    dailyGoals->OnReadOutWord().Add([&](int32_t count) {
        readOut = count;
        reports.push_back(gameplay->completions == 1 ? "words after booking" : "words before booking");
    });
    dailyGoals->OnFinishBasicLevel().Add([&] {
        ++basicLevels;
        reports.push_back("finish");
    });
    notificationHelper->SetQuestion("Pet that purrs");
    notificationHelper->SetLetter(u'C');
    Type(u'C');  // one wrong answer on the way
    Type(u'X');
    Type(u'Z');
    for (int i = 0; i < 3; ++i) {
        Select(Cat, i);
        Backspace();
    }
    TakeVibrations();
    SolveAll();

    EXPECT_TRUE(gameplay->Completed());
    EXPECT_EQ(gameplay->completions, 1);
    EXPECT_EQ(readOut, 3);
    EXPECT_EQ(basicLevels, 1);
    EXPECT_EQ(reports, (std::vector<std::string>{"words after booking", "finish"}));
    EXPECT_TRUE(notificationHelper->HasEmptyFields());
    EXPECT_EQ(onboarding->ends, 1);
    ASSERT_EQ(Count("game_win"), 1);
    for (const auto& event : Orvanta::Analytics::AnalyticsEventRecorder::Events())
        if (event.Name == "game_win") {
            EXPECT_EQ(std::get<std::int32_t>(event.Parameters.at("count_word_fail")), 1);
            EXPECT_EQ(std::get<std::int32_t>(event.Parameters.at("level_total_mode")), 9);
        }
    Step(1.1f);
    EXPECT_THAT(TakeVibrations(), ::testing::Contains(VibrationType::HANDHELD));
    EXPECT_EQ(wins, 0);
    Step(0.15f);
    EXPECT_EQ(wins, 1);
    Step(2.0f);
    EXPECT_EQ(wins, 1);
    EXPECT_THAT(gameAds->InterstitialPlacements(), IsEmpty()) << "the win shows no ad";

    // The board no longer answers, and nothing more is saved.
    const int saves = saver->saves;
    const int time = Record().timespent();
    Type(u'Q');
    Backspace();
    PressHint();
    Step(3.0f);
    EXPECT_EQ(saver->saves, saves);
    EXPECT_EQ(Record().timespent(), time);
    EXPECT_EQ(gameplay->completions, 1);
}

// The themes service books a won level by putting the next level's empty record in the current one's place.
// The keystroke that wins goes on after the booking (it records its letter and moves the caret): none of it
// may reach the next level's record, else the next level opens with that letter in every cell of its number.
TEST_F(CommonGameplayWinTest, TheWinningKeystrokeLeavesTheNextLevelsRecordEmpty) {
    Load();
    gameplay->booking = [this] { Record() = com::orvanta::quintavo::ThemeLevelProgressData(); };
    SolveAll();
    ASSERT_EQ(gameplay->completions, 1);
    Type(u'Q');
    Backspace();
    Step(1.3f);

    const auto& next = Record();
    EXPECT_EQ(next.filledletters_size(), 0) << "the winning letter stays with the won level";
    EXPECT_EQ(next.completedlettersindexes_size(), 0);
    EXPECT_EQ(next.totalwronganswers(), 0);
    EXPECT_EQ(next.wordindex(), 0);
    EXPECT_EQ(next.caretletterindexinword(), 0);
    EXPECT_EQ(next.timespent(), 0);
}

TEST_F(CommonGameplayWinTest, ALevelPreparedAgainMidLevelIsStillWonOnce) {
    Load();
    Type(u'C');
    Load();  // a phrase update prepares and loads the level again on the same screen
    int wins = 0;
    gameplay->Win().Add([&] { ++wins; });
    const int saves = saver->saves;
    Select(Cat, 1);
    Type(u'A');
    EXPECT_EQ(saver->saves - saves, 1) << "one handler per key";
    SolveAll();
    Step(1.3f);
    EXPECT_EQ(gameplay->completions, 1);
    EXPECT_EQ(Count("game_win"), 1);
    EXPECT_EQ(wins, 1);
}

// A record whose phrase word CATS is full, C A T complete and S only typed, restores it unsolved; solving SEA
// completes S everywhere, and CATS with it, so the level can still be won.
TEST_F(CommonGameplayWinTest, ARestoredFullWordIsCompletedWhenAnotherWordCompletesItsLastLetters) {
    for (int32_t number : {C, A, T})
        Record().add_completedlettersindexes(number);
    (*Record().mutable_filledletters())[S] = "S";
    Load();
    ASSERT_TRUE(Completed(Cat));
    ASSERT_EQ(Letters(Cats), u"CATS");
    ASSERT_FALSE(Completed(Cats));

    Select(Sea, 1);
    Type(u'E');
    EXPECT_TRUE(Completed(Sea));
    EXPECT_TRUE(Completed(Cats));
    EXPECT_FALSE(gameplay->Completed());

    Select(Say, 2);
    Type(u'Y');
    EXPECT_TRUE(gameplay->Completed());
    EXPECT_EQ(gameplay->completions, 1);
}

// --- Restart, settings, exit ---

TEST_F(CommonGameplayTest, TheSettingsRestartClearsTheBoardAndTheRecordAndReportsTheRestart) {
    Load();
    for (char16_t letter : std::u16string(u"CAT"))
        Type(letter);
    Record().set_totalwronganswers(2);
    window->SettingsButton()->OnClick().Invoke();
    window->SettingsButton()->OnClick().Invoke();  // opened again: still one handler per button
    ASSERT_THAT(settingsService->openings,
                ElementsAre(Scripts::Data::Place::GameWindow, Scripts::Data::Place::GameWindow));
    const int saves = saver->saves;
    settingsService->restart.Invoke();
    Steps(2);

    EXPECT_EQ(Letters(Cat), u"___");
    EXPECT_FALSE(Completed(Cat));
    EXPECT_THAT(Record().completedlettersindexes(), IsEmpty());
    EXPECT_EQ(Record().totalwronganswers(), 0);
    EXPECT_EQ(Record().countoflevelrestarts(), 1);
    EXPECT_EQ(saver->saves - saves, 1);
    ASSERT_EQ(Count("game_restart"), 1);
    for (const auto& event : Orvanta::Analytics::AnalyticsEventRecorder::Events())
        if (event.Name == "game_restart") {
            EXPECT_EQ(std::get<std::int32_t>(event.Parameters.at("try")), 1);
            EXPECT_EQ(std::get<std::string>(event.Parameters.at("reason")), "setting");
        }
}

TEST_F(CommonGameplayTest, TheSettingsFontAndKeyboardChoicesReachTheBoard) {
    Load();
    window->SettingsButton()->OnClick().Invoke();
    settingsService->font.Invoke(com::orvanta::quintavo::FontSize::Large);
    EXPECT_EQ(window->CurrentFontSize(), com::orvanta::quintavo::FontSize::Large);
    EXPECT_THAT(userData->fontSizes, ElementsAre(com::orvanta::quintavo::FontSize::Large));

    settingsService->Destroy();  // the window is gone: its buttons no longer reach the board
    settingsService->font.Invoke(com::orvanta::quintavo::FontSize::Default);
    EXPECT_EQ(window->CurrentFontSize(), com::orvanta::quintavo::FontSize::Large);
}

TEST_F(CommonGameplayTest, LeavingClosesThePopUpsReportsTheQuitAndRaisesExitAfterTheInterstitial) {
    Load();
    Type(u'C');
    Step(5.0f);
    int exits = 0;
    gameplay->Exit().Add([&] { ++exits; });
    gameAds->HoldAnswers();
    window->OnClickHome().Invoke();

    EXPECT_EQ(Record().timespent(), 5) << "a started level stores its time";
    EXPECT_EQ(Count("game_quit"), 1);
    ASSERT_THAT(gameAds->InterstitialPlacements(), ElementsAre("exit_game"));
    EXPECT_EQ(exits, 0);
    gameAds->CloseInterstitial();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(gameplay->record, nullptr);

    const int saves = saver->saves;
    Type(u'A');
    EXPECT_EQ(saver->saves, saves) << "the left level no longer answers";
}

// The daily screen cached beside the game screen comes first in the cache; a level still follows the home
// button of the screen it is played on, and the other screen's button does not take the player out of it.
TEST_F(CommonGameplayTest, ALevelFollowsTheHomeButtonOfItsOwnScreenWhileTheDailyScreenIsCached) {
    config->AddWindow("DailyGameWindow", Windows::BuildDailyGameWindowTemplate(settings));
    auto* daily = manager->GetWindow<Windows::DailyGameWindow>();
    ASSERT_NE(daily, nullptr);
    Load();
    ASSERT_NE(static_cast<Windows::GameWindow*>(daily), window);
    int exits = 0;
    gameplay->Exit().Add([&] { ++exits; });

    daily->OnClickHome().Invoke();
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(Count("game_quit"), 0);
    window->OnClickHome().Invoke();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Count("game_quit"), 1);
}

TEST_F(CommonGameplayTest, LeavingALevelNeverStartedStoresNoTime) {
    Record().set_wasstarted(false);
    Load();
    Step(4.0f);
    window->OnClickHome().Invoke();
    EXPECT_EQ(Record().timespent(), 0);
}

}  // namespace
}  // namespace Client::testing
