/*
 * Tests a word view on cells built by the fixture. Prepare turns a short string of cell states
 * into locks and letters; the tests then drive the view through its own calls, its cells or button
 * presses, and read back the current cell, the raised events and what the cells show.
 */
#include "gameplay/board/WordView.h"

#include <gtest/gtest.h>

#include "engine/object/Lifetime.h"
#include "gameplay/testing/BoardFixture.h"

namespace Client::Board {
namespace {

using Scripts::Data::LockType;
using testing::MakeWord;

// Cell states written one character per cell: '.' empty, 'f' holds its letter, 'c' solved, 'l' locked and
// empty, 'L' locked holding its letter.
struct CaretCase {
    const char* name;
    std::u16string word;
    std::string states;
    int current;
    bool forward;
    bool moved;
    // In the rows that move nothing this equals current, but so it does in "fff.l" from 3, where
    // the search wraps round to its start; moved tells the two apart.
    int expected;
};

class WordViewTest : public testing::BoardFixture {
  protected:
    // Locks are part of the word data, so they are collected before the cells are built. For
    // "cLff" on "ABCD" cell 1 is built locked, all four cells get their letters and cell 0 is then
    // solved. The states must not be longer than the text, since text and cells are read at each
    // state's index.
    WordView& Prepare(const std::u16string& text, const std::string& states) {
        std::map<int, LockType> locks;
        for (size_t i = 0; i < states.size(); ++i)
            if (states[i] == 'l' || states[i] == 'L')
                locks[static_cast<int>(i)] = LockType::OneLetter;
        WordView& word = BuildWord(MakeWord(text, 0, locks));
        for (size_t i = 0; i < states.size(); ++i) {
            WordLetterView& cell = *word.LetterViews()[i];
            if (states[i] != '.' && states[i] != 'l')
                cell.SetLetterSymbol(text[i]);
            if (states[i] == 'c')
                cell.SetComplete();
        }
        return word;
    }
};

// Forward moves depend on whether the word is full. In the full "AABC" from 0 the caret skips the
// second A, which shares the current number, and lands on 2. In an open word it looks for an empty
// unlocked cell and wraps: ".ff.l" from 3 passes the locked 4 and reaches 0.
TEST_F(WordViewTest, TheCaretRulesOverWordStates) {
    const CaretCase cases[] = {
        {"full word, open current letter: passing the end stops", u"ABCDE", "fffff", 4, true, false, 4},
        {"full word, current letter just hinted: on from the start", u"ABCDE", "ffffc", 4, true, true, 0},
        {"full word skips solved cells", u"ABCDE", "fccfc", 4, true, true, 0},
        {"full word moves to the next open cell before the end", u"ABCDE", "cfccf", 1, true, true, 4},
        {"full word skips cells of the current number", u"AABC", "ffff", 0, true, true, 2},
        {"full word skips locked cells", u"ABCD", "cLff", 0, true, true, 2},
        {"full word with nothing else open", u"ABC", "cfc", 1, true, false, 1},
        {"open word goes to the next empty cell", u"ABCDE", "f.f..", 0, true, true, 1},
        {"open word skips filled and locked cells and wraps", u"ABCDE", ".ff.l", 3, true, true, 0},
        {"open word comes back to the current cell last", u"ABCDE", "fff.l", 3, true, true, 3},
        {"open word whose only empty cell is locked", u"ABCDE", "ffffl", 0, true, false, 0},
        {"back from the first cell", u"ABCDE", "f....", 0, false, false, 0},
        {"back past solved and locked cells to a filled one", u"ABCDE", "fcl..", 3, false, true, 0},
        {"back past solved and locked cells to an empty one", u"ABCDE", ".cl..", 3, false, true, 0},
        {"back with only solved and locked cells before", u"ABCDE", "ccl..", 3, false, false, 3},
        {"back to the cell just before", u"ABCDE", "ff...", 2, false, true, 1},
    };
    for (const CaretCase& test : cases) {
        SCOPED_TRACE(test.name);
        WordView& word = Prepare(test.word, test.states);
        // Done before the listener is added, so that this setup does not count as a selection made
        // by the move.
        word.SelectLetter(test.current);
        std::vector<WordLetterView*> selected;
        word.OnLetterSelected().Add([&](WordLetterView* cell) { selected.push_back(cell); });
        bool moved;
        if (test.forward) {
            moved = word.MoveToNextLetter();
        } else {
            WordLetterView* cell = word.MoveToPreviousLetter();
            moved = cell != nullptr;
            if (cell) {
                EXPECT_EQ(cell, word.LetterViews()[test.expected]);
            }
        }
        EXPECT_EQ(moved, test.moved);
        EXPECT_EQ(word.CurrentLetterIndex(), test.expected);
        EXPECT_EQ(word.CurrentLetterView(), word.LetterViews()[test.expected]);
        // A move reports its cell exactly once, also when it ends on the cell it began from; a
        // refused move reports nothing.
        if (test.moved) {
            EXPECT_EQ(selected, std::vector<WordLetterView*>{word.LetterViews()[test.expected]});
        } else {
            EXPECT_TRUE(selected.empty());
        }
        engine::Destroy(word.GetGameObject());
    }
}

TEST_F(WordViewTest, TheWordReportsFillingOncePerSymbolAndOnTheLastUnlock) {
    WordView& word = Prepare(u"ABC", "..l");
    int filled = 0;
    word.OnWordFilled().Add([&] { ++filled; });
    const auto& cells = word.LetterViews();
    cells[0]->SetLetterSymbol(u'A');
    cells[2]->SetLetterSymbol(u'C');  // the locked cell takes its letter, unseen
    // With this letter all three cells are filled, but the lock on cell 2 still holds the report
    // back.
    cells[1]->SetLetterSymbol(u'B');
    EXPECT_TRUE(word.Filled());
    EXPECT_FALSE(word.FilledAndUnlocked());
    EXPECT_EQ(filled, 0);
    cells[2]->Unlock(true, false);
    EXPECT_EQ(filled, 1);
    // Setting the same letter again in a full word reports again: the count follows symbols set,
    // not changes.
    cells[0]->SetLetterSymbol(u'A');
    EXPECT_EQ(filled, 2);
    EXPECT_EQ(word.GetWordForAnalytics(), u"ABC");
    cells[1]->RemoveSymbol();
    // The length is given because the literal holds a character 0; without it the string would end
    // after A.
    EXPECT_EQ(word.GetWordForAnalytics(), std::u16string(u"A\0C", 3));
    EXPECT_EQ(filled, 2);  // an erase raises nothing
}

TEST_F(WordViewTest, ATapSelectsItsCellUnlessLockedOrSpecial) {
    WordView& word = BuildWord(MakeWord(u"AB,C", 0, {{1, LockType::TwoLetters}}));
    int taps = 0;
    std::vector<int> selected;
    word.OnPlayTapSound().Add([&] { ++taps; });
    word.OnLetterSelected().Add([&](WordLetterView* cell) { selected.push_back(cell->IndexInWord()); });
    // All four cells are pressed in order. B at 1 is locked and the comma at 2 is special, so only
    // 0 and 3 answer, and the last of them stays current.
    for (WordLetterView* cell : word.LetterViews())
        cell->GetGameObject().GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(selected, (std::vector<int>{0, 3}));
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(word.CurrentLetterIndex(), 3);
}

TEST_F(WordViewTest, SpecialSymbolsTakeTheirPlaceAndWidth) {
    const float full = settings.clueCell.size.x;
    WordView& word = BuildWord(MakeWord(u"A-B,C", 0));
    const auto& cells = word.LetterViews();
    EXPECT_TRUE(cells[1]->IsSpecialSymbol());
    EXPECT_TRUE(cells[1]->IsComplete());
    EXPECT_EQ(cells[1]->LayoutElement().MinWidth(), full);  // a hyphen inside a word keeps its width
    EXPECT_EQ(cells[1]->Cell().Letter().Alignment(), engine::ui::TextAnchor::MiddleCenter);
    EXPECT_EQ(cells[3]->LayoutElement().MinWidth(), full / 2);
    EXPECT_EQ(cells[3]->Cell().Letter().Alignment(), engine::ui::TextAnchor::MiddleLeft);
    EXPECT_EQ(cells[3]->Cell().Letter().GetText(), ",");
    EXPECT_FALSE(IsShown(cells[3]->Cell().Background()));
    EXPECT_FALSE(IsShown(cells[3]->Circle()));
    EXPECT_FALSE(word.Completed());

    // A hyphen that is the whole word differs from one between letters: it gets half the width,
    // and the word counts as solved from the start and after a reset.
    WordView& hyphen = BuildWord(MakeWord(u"-", 1));
    EXPECT_TRUE(hyphen.Completed());
    EXPECT_EQ(hyphen.LetterViews()[0]->LayoutElement().MinWidth(), full / 2);
    hyphen.ResetProgress(MakeWord(u"-", 1));
    EXPECT_TRUE(hyphen.Completed());
}

TEST_F(WordViewTest, ResetProgressBringsBackTheStartingBoard) {
    WordView& word = Prepare(u"AB-C", "c.fL");
    word.SelectLetter(3);
    // Opened here so that the lock seen after the reset must come from the word data passed to it.
    word.LetterViews()[3]->Unlock(true, true);
    word.SetComplete(u"ab-c");
    ASSERT_TRUE(word.Completed());
    word.ResetProgress(MakeWord(u"AB-C", 0, {{3, LockType::OneLetter}}));
    EXPECT_FALSE(word.Completed());
    EXPECT_EQ(word.CurrentLetterIndex(), 0);
    for (int i : {0, 1, 3}) {
        WordLetterView& cell = *word.LetterViews()[i];
        EXPECT_TRUE(cell.IsEmpty());
        EXPECT_FALSE(cell.IsComplete());
        EXPECT_EQ(cell.Cell().Letter().GetText(), "");
    }
    EXPECT_TRUE(word.LetterViews()[3]->IsLocked());
    EXPECT_FALSE(IsShown(word.LetterViews()[3]->Cell()));
    EXPECT_TRUE(IsShown(word.LetterViews()[3]->Lock()));
    EXPECT_EQ(word.LetterViews()[2]->Symbol(), u'-');  // the special symbol stays
}

TEST_F(WordViewTest, InputsOutsideTheWordAreLoggedAndChangeNothing) {
    WordView& word = Prepare(u"ABC", "f..");
    word.SelectLetter(1);
    engine::ScopedLogCapture log;
    word.SelectLetter(3);
    word.SelectLetter(-1);
    word.SetComplete(u"ABCD");
    word.ResetProgress(MakeWord(u"AB", 0));
    // Two indices outside 0 to 2, an answer of four letters for three cells and a list of two for
    // three give one error each.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 4u);
    EXPECT_EQ(word.CurrentLetterIndex(), 1);
    EXPECT_FALSE(word.Completed());
    EXPECT_EQ(word.LetterViews()[0]->Symbol(), u'A');
}

TEST_F(WordViewTest, SetCompleteWritesTheAnswerUpperCasedKeepingTheTypedSymbols) {
    WordView& word = Prepare(u"ABC", "fff");
    // The answer differs from the typed letters so that the shown text and the stored symbol can
    // be told apart.
    word.SetComplete(u"xyz");
    EXPECT_TRUE(word.Completed());
    EXPECT_EQ(word.LetterViews()[0]->Cell().Letter().GetText(), "X");
    EXPECT_EQ(word.LetterViews()[0]->Symbol(), u'A');
}

}  // namespace
}  // namespace Client::Board
