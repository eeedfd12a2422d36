/*
 * Drives the board screens through their public calls, button presses and the back key, and checks
 * cells, rows, events, caret, scrolling and pop-ups. The fixture registers a freshly built
 * template, opens it on one small level and steps the engine past the opening. The level's three
 * clues are CAT, YES and SEA, its phrase is CATS SAY YES, and equal letters share a number, so one
 * typed letter lands in several words. A test that needs other settings or level data changes them
 * before opening, because the window is built and initialised from them at that moment.
 */
#include "screens/windows/GameWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gametools/ElementSizeHelper.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "screens/windows/GameWindowTemplate.h"
#include "screens/windows/ScreenTemplates.h"
#include "screens/windows/testing/BoardLevel.h"
#include "ui/windows/testing/WindowsFixture.h"

namespace Client::Windows {
namespace {

using Board::GameplayScrollElement;
using Board::IWordContainer;
using Board::WordLetterView;
using FontSize = GameWindow::FontSize;
using Board::IsShown;

// The level numbers its letters C 1, A 2, T 3, S 4, Y 5 and E 6, and the tests below use these
// numbers directly. CAT is therefore 1 2 3, YES is 5 6 4 and SEA is 4 6 2.
class GameWindowTest : public Orvanta::UI::testing::WindowsFixture {
  protected:
    // The window type is deduced from the template, so the same steps open the ordinary, the daily
    // and the tutorial board, and the caller gets the reference in the exact type.
    template <class T>
    T& Open(std::shared_ptr<T> windowTemplate, FontSize font = FontSize::Default, bool nineOrMore = false) {
        // Marks the window for disposal once closed, which lets a test that loops over cases start
        // each one on a new window.
        windowTemplate->IsDestroyAfterClose = true;
        config->AddWindow(windowTemplate->GetGameObject().Name(), windowTemplate);
        // Written into the shared level data on each opening, so a value left by an earlier
        // opening in the same test does not carry over.
        level.data.IsNineOrMoreSymbolsInAnswer = nineOrMore;
        T* window = manager->Open<T>(
            [&](T& opened) { opened.Initialize(level.level, level.data, 7, font, "Animals"); });
        // Lets the opening play out, so a test starts from the shown state and not from the middle
        // of it.
        Steps(30);
        return *window;
    }
    // Builds the template from the settings as they stand at the call; a change made to them
    // afterwards does not reach this window.
    GameWindow& Open(FontSize font = FontSize::Default, bool nineOrMore = false) {
        return Open(BuildGameWindowTemplate(settings), font, nineOrMore);
    }
    // Types the letters and marks them solved, pairing the n-th number with the n-th character:
    // {1, 2, 3, 4} with "CATS" gives C to 1 and S to 4. The string needs at least as many
    // characters as there are numbers. The symbol goes in before the completion, since a solved
    // letter refuses a new symbol.
    static void Solve(GameWindow& window, std::initializer_list<int32_t> numbers, const char* letters) {
        int i = 0;
        for (int32_t number : numbers) {
            window.SetLetterSymbol(number, std::string(1, letters[i++]));
            window.SetLetterViewsComplete(number);
        }
    }
    // Solves a single row by handing its word view the word it reports itself. No letter is typed,
    // so this suits tests that need a row to count as solved without filling the words that share
    // its letters.
    static void Complete(GameplayScrollElement& row) {
        row.GetWordView().SetComplete(row.GetWordView().GetWordForAnalytics());
    }

    // Default settings carry no sprites and no hint animation; a test that needs them fills them
    // in before opening.
    GameWindowTemplateSettings settings;
    testing::BoardLevel level;
};

// Neighbouring rows share one separator object, so the outer edges of the first and last row have
// none. In the letter index the clue cells come before the phrase cells, and the containers follow
// the same order: three rows, then three phrase words, six in all. Index 0 takes the S of SEA out
// of the numbering, which is why number 4 has four cells and not five.
TEST_F(GameWindowTest, InitializeBuildsRowsSeparatorsAndTheLetterIndex) {
    level.data.QuestionDataList[2].WordData.LettersData[0].Index = 0;  // a clue cell outside the numbering
    GameWindow& window = Open();
    const auto& rows = window.AllScrollElements();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->TopSeparator(), nullptr);
    EXPECT_NE(rows[0]->BottomSeparator(), nullptr);
    EXPECT_EQ(rows[0]->BottomSeparator(), rows[1]->TopSeparator());
    EXPECT_EQ(rows[2]->BottomSeparator(), nullptr);
    EXPECT_EQ(rows[1]->Question(), "Opposite of no");

    const auto& letters = window.AllLetterViews();
    EXPECT_EQ(letters.count(0), 0u);
    EXPECT_EQ(letters.at(4).size(), 4u);  // YES in the clues, then CATS, SAY and YES in the phrase
    EXPECT_EQ(letters.at(2).size(), 4u);  // CAT, SEA, CATS, SAY
    EXPECT_EQ(letters.at(2).front(), rows[0]->AnswerLetterViews()[1]);
    const auto& containers = window.AllWordsContainers();
    ASSERT_EQ(containers.size(), 6u);
    EXPECT_EQ(containers[2], rows[2]);
    EXPECT_EQ(containers[3], window.Phrase().AllWordsViewContainers()[0]);
    EXPECT_EQ(window.HintButton()->GetTransform().LocalScale().x, 1) << "no size helper initialised";
}

// Two questions meet a level with three rows. The mismatch leaves the rows without cells but does
// not stop the phrase, which still gets its three words.
TEST_F(GameWindowTest, AQuestionCountThatDiffersFromTheRowsIsLoggedAndLeavesTheRowsEmpty) {
    level.data.QuestionDataList.pop_back();
    // The capture has to exist before the window opens, because the message is logged while the
    // window initialises.
    engine::ScopedLogCapture log;
    GameWindow& window = Open();
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "Questions count 2 does not match scroll elements count 3"));
    EXPECT_TRUE(window.AllScrollElements()[0]->AnswerLetterViews().empty());
    EXPECT_EQ(window.Phrase().CountOfWords(), 3);
}

// Covers an unknown number, an open letter and a solved one. Setting answers true for an unknown
// number and false for a solved one; removing answers false where there is nothing to remove, yet
// true for a solved letter, whose symbol stays in place.
TEST_F(GameWindowTest, LetterOperationsAnswerForEveryKindOfNumber) {
    GameWindow& window = Open();
    EXPECT_TRUE(window.SetLetterSymbol(42, "Q")) << "nothing to type into counts as done";
    EXPECT_FALSE(window.RemoveLetterSymbol(42));
    EXPECT_TRUE(window.SetLetterSymbol(2, "A"));
    for (WordLetterView* cell : window.AllLetterViews().at(2))
        EXPECT_EQ(cell->Symbol(), u'A');
    EXPECT_TRUE(window.RemoveLetterSymbol(2));
    EXPECT_FALSE(window.RemoveLetterSymbol(2)) << "nothing left to remove";
    Solve(window, {3}, "T");
    EXPECT_FALSE(window.SetLetterSymbol(3, "X"));
    EXPECT_EQ(window.AllLetterViews().at(3).front()->Symbol(), u'T');
    EXPECT_TRUE(window.RemoveLetterSymbol(3));
    EXPECT_EQ(window.AllLetterViews().at(3).front()->Symbol(), u'T');
    // Number 1 is the C of CAT and of CATS, so the last cell in its list belongs to the phrase:
    // the highlight has to reach past the clue rows.
    window.HighlightAllLetterWithIndex(1);
    EXPECT_TRUE(IsShown(window.AllLetterViews().at(1).back()->Cell().BreakLineFrame()));
    window.UnHighlightAllLetterWithIndex(1);
    EXPECT_FALSE(IsShown(window.AllLetterViews().at(1).back()->Cell().BreakLineFrame()));
    // Nothing is asserted for these two calls; with a number no cell has, they just have to return
    // quietly.
    window.SetLetterViewsComplete(42);
    window.HighlightAllLetterWithIndex(42);
}

// Number 2 holds a wrong X, which spoils both CAT and SEA. Erasing number 3 opens a gap in C X T,
// so its mark goes, while S E X does not use number 3, stays full and keeps its mark.
TEST_F(GameWindowTest, AnEraseLiftsTheWrongWordMarkOnlyWhereTheWordIsNoLongerFull) {
    GameWindow& window = Open();
    const auto& rows = window.AllScrollElements();
    for (auto [number, letter] : {std::pair{1, "C"}, {2, "X"}, {3, "T"}, {4, "S"}, {6, "E"}})
        window.SetLetterSymbol(number, letter);
    rows[0]->EnableRedHighlight();  // C X T
    rows[2]->EnableRedHighlight();  // S E X
    window.SetLetterSymbol(5, "Y");
    window.RemoveLetterSymbol(3);
    EXPECT_FALSE(rows[0]->RedHighlightIsEnable());
    EXPECT_TRUE(rows[2]->RedHighlightIsEnable());
}

// Covers no selection, a selection with all other rows solved, and a selection on the last row.
// The second board is a daily window opened while the first is still there, held through the base
// type the two windows share.
TEST_F(GameWindowTest, MoveToNextWordFromEveryKindOfSelection) {
    GameWindow& window = Open();
    const auto& rows = window.AllScrollElements();
    Complete(*rows[0]);
    Complete(*rows[1]);
    window.MoveToNextWord();  // nothing selected: the last row, the only open one, is found
    EXPECT_EQ(window.CurrentScrollElement(), rows[2]);
    window.MoveToNextWord();  // every other row solved: nothing changes
    EXPECT_EQ(window.CurrentScrollElement(), rows[2]);

    GameWindow& other = Open(BuildDailyGameWindowTemplate(settings));
    const auto& otherRows = other.AllScrollElements();
    Complete(*otherRows[1]);
    otherRows[2]->Select();
    other.MoveToNextWord();  // wraps past the end, skipping the solved row
    EXPECT_EQ(other.CurrentScrollElement(), otherRows[0]);
    // Arriving at a row also puts the selection on its first cell and moves the row background
    // along with it.
    EXPECT_EQ(otherRows[0]->GetWordView().CurrentLetterIndex(), 0);
    EXPECT_TRUE(IsShown(otherRows[0]->Background()));
    EXPECT_FALSE(IsShown(otherRows[2]->Background()));
}

// Listeners can depend on this order. A cell press reports letter, word and row, then the tap
// sound; a press on the row itself reports its sound first and raises no tap. A phrase word
// belongs to no row, so the row event is missing there.
TEST_F(GameWindowTest, TouchingTheBoardRaisesItsEventsInOrder) {
    GameWindow& window = Open();
    std::vector<std::string> events;
    window.OnLetterSelected().Add([&](WordLetterView*) { events.push_back("letter"); });
    window.OnWordSelected().Add([&](IWordContainer*) { events.push_back("word"); });
    window.OnScrollSelected().Add([&](GameplayScrollElement*) { events.push_back("row"); });
    window.OnPlaySoundLetterClicked().Add([&] { events.push_back("tap"); });
    window.OnPlaySoundForWordSelected().Add([&] { events.push_back("row sound"); });
    GameplayScrollElement& row = *window.AllScrollElements()[1];
    row.AnswerLetterViews()[2]->GetGameObject().GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(events, (std::vector<std::string>{"letter", "word", "row", "tap"}));
    EXPECT_EQ(window.CurrentScrollElement(), &row);
    // The caret is moved under the pressed cell in the hierarchy, so its parent tells where it
    // stands.
    EXPECT_EQ(window.GetCaret().GetTransform().Parent(), &row.AnswerLetterViews()[2]->Rect());

    events.clear();
    window.AllScrollElements()[0]->Button().Press();
    EXPECT_EQ(events, (std::vector<std::string>{"row sound", "letter", "word", "row"}));

    events.clear();
    auto* phraseWord = window.Phrase().AllWordsViewContainers()[1];
    phraseWord->AnswerLetterViews()[0]->GetGameObject().GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(events, (std::vector<std::string>{"letter", "word", "tap"}));
    // Selecting in the phrase clears the row selection as well, so code that reads the current row
    // has to expect null.
    EXPECT_EQ(window.CurrentScrollElement(), nullptr);
    EXPECT_FALSE(IsShown(window.AllScrollElements()[0]->Background()));
    EXPECT_TRUE(IsShown(phraseWord->Background()));
}

// Typing 1, 2 and 3 fills CAT but leaves CATS one letter short, so a single event arrives, with
// the window as the container of the clue rows. The S then fills CATS, and this time the phrase is
// the container. SEA and SAY still lack a letter and stay silent.
TEST_F(GameWindowTest, AFilledWordArrivesWithItsWordsContainer) {
    GameWindow& window = Open();
    std::vector<std::pair<IWordContainer*, Board::IWordsContainer*>> filled;
    window.OnWordFilled().Add([&](IWordContainer* word, Board::IWordsContainer* words) {
        filled.push_back({word, words});
    });
    for (auto [number, letter] : {std::pair{1, "C"}, {2, "A"}, {3, "T"}})
        window.SetLetterSymbol(number, letter);
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0].first, window.AllScrollElements()[0]);
    EXPECT_EQ(filled[0].second, &window);
    window.SetLetterSymbol(4, "S");
    ASSERT_EQ(filled.size(), 2u);
    EXPECT_EQ(filled[1].first, window.Phrase().AllWordsViewContainers()[0]);
    EXPECT_EQ(filled[1].second, &window.Phrase());
}

// One font change: the size and answer length the window opens with, the size it changes to,
// whether the row uses the big preset before and after, and the question's font size at the end.
struct FontCase {
    FontSize start;
    bool nineOrMore;
    FontSize next;
    bool bigBefore;
    bool bigAfter;
    int points;
};

// The big preset is in use when the size is not the default or when an answer has nine or more
// symbols. Middle to Large therefore keeps the preset, and a long answer keeps it even at the
// default size, while the question's font size changes in each case.
TEST_F(GameWindowTest, FontChangesSwitchPresetsOnlyAcrossTheDefaultSize) {
    const FontCase cases[] = {
        {FontSize::Default, false, FontSize::Middle, false, true, 54},
        {FontSize::Middle, false, FontSize::Large, true, true, 57},
        {FontSize::Large, false, FontSize::Default, true, false, 46},
        {FontSize::Default, true, FontSize::Middle, true, true, 54},
        {FontSize::Middle, true, FontSize::Default, true, true, 46},
    };
    for (const FontCase& test : cases) {
        // Names the failing case by number: the start size times ten plus the next size.
        SCOPED_TRACE(static_cast<int>(test.start) * 10 + static_cast<int>(test.next));
        GameWindow& window = Open(test.start, test.nineOrMore);
        GameplayScrollElement& row = *window.AllScrollElements()[0];
        EXPECT_EQ(row.Presets().IsBig(), test.bigBefore);
        std::vector<FontSize> changed;
        window.OnFontChanged().Add([&](FontSize size) { changed.push_back(size); });
        window.ChangeFontOnScrollElements(test.next);
        // The repeated call asks for the size already in use and must not raise a second event, so
        // the list below holds one entry.
        window.ChangeFontOnScrollElements(test.next);
        EXPECT_EQ(changed, std::vector<FontSize>{test.next});
        EXPECT_EQ(row.Presets().IsBig(), test.bigAfter);
        EXPECT_EQ(row.QuestionText().FontSize(), test.points);
        manager->CloseAllWindowsFast();
        Steps(40);  // the window is disposed, and the next case builds a new one
    }
}

// Leaves three kinds of traces before the reset: solved letters, an unlocked cell and a wrong-word
// mark. After it, each indexed cell is empty and open, the cell is locked again, the mark is gone
// and the selection is back on the first cell of the first row.
TEST_F(GameWindowTest, ResetProgressReturnsToThePreparedBoard) {
    GameWindow& window = Open();
    Solve(window, {1, 2, 3, 4}, "CATS");
    const auto& rows = window.AllScrollElements();
    rows[1]->AnswerLetterViews()[1]->Unlock(true, false);
    rows[2]->EnableRedHighlight();
    window.ResetProgress(level.data);
    for (const auto& [number, cells] : window.AllLetterViews())
        for (WordLetterView* cell : cells) {
            EXPECT_TRUE(cell->IsEmpty());
            EXPECT_FALSE(cell->IsComplete());
        }
    EXPECT_TRUE(rows[1]->AnswerLetterViews()[1]->IsLocked());
    EXPECT_FALSE(rows[2]->RedHighlightIsEnable());
    EXPECT_EQ(window.CurrentScrollElement(), rows[0]);
    EXPECT_EQ(rows[0]->GetWordView().CurrentLetterIndex(), 0);
}

// The phrase has its own canvas, one step above the window while it is open and one below it after
// closing, so its order has to follow the window's state.
TEST_F(GameWindowTest, TheWinCleanUpAndThePhraseCanvasOrder) {
    GameWindow& window = Open();
    ASSERT_NE(window.PhraseCanvas(), nullptr);
    EXPECT_EQ(window.PhraseCanvas()->SortingOrder(), window.SortingOrder() + 1);
    window.InitSelectElement(*window.AllScrollElements()[0], 1);
    EXPECT_TRUE(window.GetCaret().IsBlinking());
    window.HighlightAllLetterWithIndex(2);
    // Takes the number whose highlight is to go, and also stops and hides the caret, so nothing on
    // the won board still invites typing.
    window.UnHighlightAfterWin(2);
    EXPECT_FALSE(window.GetCaret().IsBlinking());
    EXPECT_FALSE(window.GetCaret().GetGameObject().ActiveSelf());
    EXPECT_FALSE(IsShown(window.AllLetterViews().at(2).front()->Cell().BreakLineFrame()));
    engine::Task<> confetti = window.PlayConfettiAnimationAsync();
    // Brackets the length of the effect: still running after 60 steps, finished after 122.
    Steps(60);
    EXPECT_FALSE(confetti.IsCompleted());
    Steps(62);
    EXPECT_TRUE(confetti.IsCompleted());
    manager->Close<GameWindow>();
    // Read right after the close with no step in between, as the window is set to be destroyed
    // once closed.
    EXPECT_EQ(window.PhraseCanvas()->SortingOrder(), window.SortingOrder() - 1);
}

// The expected scale is the reference ratio over the screen's own: 1920 / 1080 is about 1.778, and
// 2.1653 / 1.778 is about 1.218. Rows grow beyond the height in the settings too.
TEST_F(GameWindowTest, OnASquatPhoneTheHintButtonGrows) {
    ElementSizeHelper::Init();  // the default 16:9 phone
    GameWindow& window = Open();
    EXPECT_NEAR(window.HintButton()->GetTransform().LocalScale().x, 2.1653333f / (1920.0f / 1080), 1e-4f);
    EXPECT_GT(window.AllScrollElements()[0]->RowLayoutElement().MinHeight(), settings.board.rowMinHeight);
}

// The pop-ups and effects drawn with the game's sprites.
class GameWindowWithArtTest : public GameWindowTest {
  protected:
    // Runs before the test body, so templates built there find the sprites under the new root. The
    // null check is needed because a string cannot be made from a null pointer; with the variable
    // unset the root is left alone.
    GameWindowWithArtTest() {
        const char* source = std::getenv("QUINTAVO_SOURCE_DIR");
        if (source)
            engine::Resources::SetRoot(std::string(source) + "/resources");
    }
};

// The animation is set before opening, since the window takes it from the template. Playing moves
// the effect under the given word and shows it; the task is still pending after 24 steps and done
// after 36.
TEST_F(GameWindowWithArtTest, TheHintAnimationOfTheTemplatePlaysOverTheWordItIsGiven) {
    settings.hintAnimation = BuildHintAnimationTemplate();
    GameWindow& window = Open();
    IHintAnimation* hint = window.HintAnimation();
    ASSERT_NE(hint, nullptr);
    auto& effect = dynamic_cast<Widgets::HintAnimation&>(*hint);
    EXPECT_FALSE(effect.GetGameObject().ActiveSelf()) << "hidden until played";
    engine::ui::RectTransform& word =
        engine::ui::RequireRectTransform(window.AllScrollElements()[1]->GetWordView());
    engine::Task<> played = hint->PlayAnimation(word);
    EXPECT_EQ(effect.GetTransform().Parent(), &word);
    EXPECT_TRUE(effect.GetGameObject().ActiveInHierarchy());
    Steps(24);
    EXPECT_FALSE(played.IsCompleted());
    Steps(12);
    EXPECT_TRUE(played.IsCompleted()) << "the gameplay goes on while the flash fades";
}

// One answer to the pop-up: the label for the trace, which button is pressed, and the callback
// expected to run.
struct ExitChoice {
    const char* name;
    bool leave;
    const char* called;
};

// Both answers are tried on the same level window, with new callbacks for each. Neither callback
// may run while the question is still open, exactly one runs after the press, and the level window
// stays open in both cases, as leaving is up to the callback.
TEST_F(GameWindowWithArtTest, OpenExitWindowAsksBeforeLeavingTheLevelAndAnswersWithTheChoice) {
    config->AddWindow("ExitGameWindow", BuildExitGameWindowTemplate());
    GameWindow& window = Open();
    for (const ExitChoice& test : {ExitChoice{"leave", true, "exit"}, ExitChoice{"stay", false, "cancel"}}) {
        SCOPED_TRACE(test.name);
        std::vector<std::string> calls;
        window.OpenExitWindow([&] { calls.push_back("exit"); }, [&] { calls.push_back("cancel"); });
        ASSERT_TRUE(manager->IsOpened<ExitGameWindow>());
        ExitGameWindow& popup = *manager->GetCachedWindowByType<ExitGameWindow>();
        EXPECT_EQ(popup.GetExitType(), ExitWindow::ExitType::Game);
        Steps(30);
        EXPECT_TRUE(calls.empty());
        (test.leave ? popup.ExitButton() : popup.CancelButton())->Press();
        EXPECT_FALSE(manager->IsOpened<ExitGameWindow>()) << "the pop-up closes at once";
        EXPECT_EQ(calls, std::vector<std::string>{test.called});
        EXPECT_TRUE(manager->IsOpened<GameWindow>());
        Steps(2);
    }
}

// The back key asks before leaving while the level is played; once the won board takes no more input it
// offers nothing, so the celebration and the win screen are never covered by a leave pop-up.
TEST_F(GameWindowWithArtTest, TheBackKeyOffersToLeaveUntilTheBoardStopsTakingInput) {
    config->AddWindow("ExitGameWindow", BuildExitGameWindowTemplate());
    // Replaces the input source, so the test decides when the back key goes down.
    auto input = std::make_shared<engine::ScriptedInput>();
    engine::Input::SetSource(input);
    GameWindow& window = Open();
    // The key is read as the engine steps, so a press is followed by a few steps before its result
    // is checked.
    auto pressBack = [&] {
        input->PressKey(engine::KeyCode::Escape);
        Steps(3);
    };
    pressBack();
    ASSERT_TRUE(manager->IsOpened<ExitGameWindow>());
    // The pop-up has to be closed here, or the check after the second press would find this one
    // still open.
    manager->GetCachedWindowByType<ExitGameWindow>()->CancelButton()->Press();
    Steps(2);

    // Stands in for the won board: input is switched off without playing the level to its end.
    window.SetGraphicsRaycasterEnabled(false);
    pressBack();
    EXPECT_FALSE(manager->IsOpened<ExitGameWindow>());
    EXPECT_TRUE(manager->IsOpened<GameWindow>());
}

// Pairs a kind of board with whether its clue list is expected to scroll.
struct ScrollCase {
    const char* name;
    bool tutorial;
    bool scrolls;
};

// Row 1 is solved, so moving on from row 0 jumps to row 2. Both boards must select it, but the
// list position may change on the ordinary board alone.
TEST_F(GameWindowTest, MovingToARowBelowScrollsTheOrdinaryBoardButNeverTheTutorialOne) {
    // Three rows of at least 600 make 1800 or more, which gives the list something to scroll; it
    // has to be set before the board is built.
    settings.board.rowMinHeight = 600;  // three rows taller than the list
    for (const ScrollCase& test : {ScrollCase{"game", false, true}, ScrollCase{"tutorial", true, false}}) {
        SCOPED_TRACE(test.name);
        GameWindow& window =
            test.tutorial ? static_cast<GameWindow&>(Open(BuildTutorialWindowTemplate(settings))) : Open();
        EXPECT_EQ(window.ClueScroll().Enabled(), test.scrolls) << "the scroll state after showing";
        const auto& rows = window.AllScrollElements();
        rows[0]->Select();
        Complete(*rows[1]);
        // Taken after the first selection, so the comparison covers the move to the next word and
        // nothing earlier.
        const engine::Vector2 before = window.ClueScroll().Content()->AnchoredPosition();
        window.MoveToNextWord();
        Steps(30);
        EXPECT_EQ(window.CurrentScrollElement(), rows[2]);
        EXPECT_EQ(window.ClueScroll().Content()->AnchoredPosition() != before, test.scrolls)
            << before.y << " -> " << window.ClueScroll().Content()->AnchoredPosition().y;
        manager->CloseAllWindowsFast();
        Steps(40);
    }
}

}  // namespace
}  // namespace Client::Windows
