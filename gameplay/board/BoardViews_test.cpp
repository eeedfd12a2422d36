/*
 * Drives cells, locks, the caret, clue rows and the phrase view through their public methods, and
 * checks the colours, visibility, sizes, positions and events that result. Views come from the
 * Build functions or the fixture's BuildWord, receive their data, and are then changed step by
 * step, so later assertions in a test often depend on the state left by earlier ones. Animations
 * advance through Step and Steps at about 60 frames a second; an assertion straight after a call
 * sees the state before a frame has passed. Expected cell and row sizes are computed from the
 * fixture's settings, so they follow a change of the template.
 */
#include <gtest/gtest.h>

#include "gametools/GameConstants.h"
#include "engine/object/Lifetime.h"
#include "gameplay/board/BoardTemplates.h"
#include "gameplay/testing/BoardFixture.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Board {
namespace {

namespace Colors = GameConstants::Colors;
using Scripts::Data::LockType;
using Scripts::Data::QuestionData;
using Scripts::Data::WordData;
using testing::MakeWord;

class BoardViewsTest : public testing::BoardFixture {};

// Walks one cell through its states in order. Two frames take turns: Highlight shows the
// break-line frame and hides the plain one, and UnHighlight brings the plain one back. Completion
// outranks selection, so a highlighted complete cell keeps its blue background and only its border
// changes. A lower-case symbol is displayed in upper case.
TEST_F(BoardViewsTest, ACellTakesTheColoursOfItsState) {
    WordView& word = BuildWord(MakeWord(u"AB"));
    WordLetterView& cell = *word.LetterViews()[0];
    WordLetterCell& layer = cell.Cell();
    cell.Highlight();
    EXPECT_EQ(layer.Background().GetColor(), Colors::GAMEPLAY_ORANGE_BACKGROUND);
    EXPECT_EQ(layer.BreakLineFrame().GetColor(), Colors::GAMEPLAY_ORANGE_BORDER);
    EXPECT_TRUE(IsShown(layer.BreakLineFrame()));
    EXPECT_FALSE(IsShown(layer.LineFrame()));
    EXPECT_EQ(cell.Circle().CircleFrame().GetColor(), Colors::GAMEPLAY_ORANGE_BORDER);
    cell.SetLetterSymbol(u'a');
    EXPECT_EQ(layer.Letter().GetText(), "A");
    EXPECT_FALSE(IsShown(layer.QuestionIcon()));
    cell.UnHighlight();
    EXPECT_EQ(layer.Background().GetColor(), engine::Color::White());
    EXPECT_EQ(layer.LineFrame().GetColor(), Colors::GAMEPLAY_GRAY_BORDER);
    EXPECT_FALSE(IsShown(layer.QuestionIcon())) << "a filled cell shows no question mark";
    EXPECT_EQ(cell.Circle().CircleFrame().GetColor(), engine::Color::White());
    // Completing also hides the number circle. The solved animation, started separately, is what
    // shows it again.
    cell.SetComplete();
    EXPECT_EQ(layer.Background().GetColor(), Colors::GAMEPLAY_BLUE_BACKGROUND);
    EXPECT_EQ(layer.LineFrame().GetColor(), Colors::GAMEPLAY_BLUE_BORDER);
    EXPECT_EQ(layer.Shadow().GetColor(), Colors::GAMEPLAY_BLUE_SHADOW);
    EXPECT_FALSE(IsShown(cell.Circle()));
    cell.Highlight();
    EXPECT_EQ(layer.BreakLineFrame().GetColor(), Colors::GAMEPLAY_BLUE_BORDER_SELECTED);
    EXPECT_EQ(layer.Background().GetColor(), Colors::GAMEPLAY_BLUE_BACKGROUND);
    cell.UnHighlight();
    EXPECT_TRUE(IsShown(layer.LineFrame()));
    // A letter can be removed even after the cell was marked complete. The question icon, hidden
    // since the letter was typed, comes back with the empty cell.
    EXPECT_TRUE(cell.RemoveSymbol());
    EXPECT_FALSE(cell.RemoveSymbol()) << "already empty";
    EXPECT_TRUE(IsShown(layer.QuestionIcon()));
}

// The typed symbol and the displayed text can differ. Before completion the cell shows the plain E
// that was entered; SetComplete swaps only the text to the accented form, while Symbol still
// returns E. Code that compares answers must therefore not read the label.
TEST_F(BoardViewsTest, AnInterchangeableLetterShowsItsOwnFormOnceSolved) {
    Orvanta::Localizations::AppLocalization::SetCurrentLanguage(
        Orvanta::Localizations::SystemLanguageOrvanta::Spanish);
    WordView& word = BuildWord(MakeWord(u"É"));
    WordLetterView& cell = *word.LetterViews()[0];
    // An ASSERT, since the remaining checks mean nothing if the cell did not recognise its letter
    // as interchangeable.
    ASSERT_EQ(cell.InterchangeableSymbol(), u'É');
    cell.SetLetterSymbol(u'E');
    EXPECT_EQ(cell.Cell().Letter().GetText(), "E");
    cell.SetComplete();
    EXPECT_EQ(cell.Cell().Letter().GetText(), "É");
    EXPECT_EQ(cell.Symbol(), u'E');
}

// What a locked cell shows for one kind of lock. The number and the block exclude each other: the
// question kinds show the block in place of the number. The right dot appears just for the
// two-letter kinds, which need two neighbours solved.
struct LockCase {
    LockType type;
    bool numberShown;
    bool blockShown;
    bool rightDotShown;
};

// Locks the middle cell of ABC, so that it has a neighbour on both sides, and opens it through
// Unlock. The unlocked event must come exactly once, with the last dot, and must not come for a
// half-open lock.
TEST_F(BoardViewsTest, LocksOfEachKindOpenAsTheirNeighboursAreSolved) {
    const LockCase cases[] = {
        {LockType::OneLetter, true, false, false},
        {LockType::OneLetterAndQuestion, false, true, false},
        {LockType::TwoLetters, true, false, true},
        {LockType::TwoLettersAndQuestion, false, true, true},
    };
    for (const LockCase& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.type));
        WordView& word = BuildWord(MakeWord(u"ABC", 0, {{1, test.type}}));
        WordLetterView& cell = *word.LetterViews()[1];
        EXPECT_TRUE(cell.IsLocked());
        EXPECT_FALSE(IsShown(cell.Cell()));
        EXPECT_EQ(IsShown(cell.Circle()), test.numberShown);
        EXPECT_EQ(cell.Lock().CircleBlock().ActiveSelf(), test.blockShown);
        EXPECT_TRUE(IsShown(cell.Lock().LeftDot()));
        EXPECT_EQ(IsShown(cell.Lock().RightDot()), test.rightDotShown);
        int unlocked = 0;
        cell.OnUnlocked().Add([&](WordLetterView*) { ++unlocked; });
        cell.Unlock(true, false);
        // With two dots the first call blackens the left one and leaves the cell locked. The
        // second call, with its second argument true, completes the lock. One-dot locks are
        // already open here.
        if (test.rightDotShown) {
            EXPECT_EQ(unlocked, 0);
            EXPECT_EQ(cell.Lock().LeftDot().GetColor(), Colors::GAMEPLAY_WORD_LETTER_VIEW_BLACK);
            EXPECT_NE(cell.Lock().RightDot().GetColor(), Colors::GAMEPLAY_WORD_LETTER_VIEW_BLACK);
            cell.Unlock(true, true);
        }
        EXPECT_EQ(unlocked, 1);
        EXPECT_FALSE(cell.IsLocked());
        EXPECT_TRUE(IsShown(cell.Cell()));
        EXPECT_FALSE(IsShown(cell.Lock()));
        EXPECT_TRUE(IsShown(cell.Circle()));
        // Resetting with fresh letter data locks the cell again and clears the black dot, so a
        // replayed level starts with the lock untouched.
        cell.ResetProgress(MakeWord(u"ABC", 0, {{1, test.type}}).LettersData[1]);
        EXPECT_TRUE(cell.IsLocked());
        EXPECT_NE(cell.Lock().LeftDot().GetColor(), Colors::GAMEPLAY_WORD_LETTER_VIEW_BLACK);
        engine::Destroy(word.GetGameObject());
    }
}

// The first checks run before any step: the call itself already shows the circle, swaps its number
// for the icon, colours it and sets its scale to 0, so no frame shows the circle at full size too
// early.
TEST_F(BoardViewsTest, TheSolvedAnimationLasts2_5SecondsFrameByFrame) {
    WordView& word = BuildWord(MakeWord(u"AB"));
    WordLetterView& cell = *word.LetterViews()[0];
    cell.SetLetterSymbol(u'A');
    cell.SetComplete();
    engine::Task<> animation = cell.AnimateCompleteAsync();
    WordLetterCircle& circle = cell.Circle();
    EXPECT_TRUE(IsShown(circle));
    EXPECT_TRUE(circle.CrossIcon().ActiveSelf());
    EXPECT_FALSE(IsShown(circle.LetterIndexText()));
    EXPECT_EQ(circle.CircleFrame().GetColor(), Colors::GAMEPLAY_GREEN_CIRCLE_COMPLETED);
    EXPECT_EQ(circle.GetTransform().LocalScale().x, 0);
    Steps(13);  // 0.2 s: grown
    EXPECT_NEAR(circle.GetTransform().LocalScale().x, 1, 1e-3f);
    Steps(60);  // the ring has swelled and faded, the circle waits
    EXPECT_NEAR(circle.Ring().GetTransform().LocalScale().x, 1.5f, 1e-3f);
    EXPECT_NEAR(circle.GetTransform().LocalScale().x, 1, 1e-3f);
    // 13 + 60 + 75 frames make 148, about 2.47 s, just short of the end. Three more give 151,
    // about 2.52 s, just past it. A change of the animation's length has to move both counts.
    Steps(75);
    EXPECT_FALSE(animation.IsCompleted());
    Steps(3);
    EXPECT_TRUE(animation.IsCompleted());
    EXPECT_NEAR(circle.GetTransform().LocalScale().x, 0, 1e-3f);
    // The animation leaves the circle at scale 0, so Reset has to restore the scale as well as
    // hide the icon; otherwise a reused cell would have an invisible number.
    circle.Reset();
    EXPECT_EQ(circle.GetTransform().LocalScale().x, 1);
    EXPECT_FALSE(circle.CrossIcon().ActiveSelf());
}

// Covers both sides of the caret's placement and then its blink. The cell is 86 wide by default,
// so halfWidth is 43: an empty cell puts the bar at -43 + 43 / 2.5 = -25.8, a filled one at 43 -
// 0.3 * 43 = 30.1.
TEST_F(BoardViewsTest, TheCaretSitsInsideItsCellAndBlinksEndlessly) {
    WordView& word = BuildWord(MakeWord(u"AB"));
    Caret& caret = BuildCaret(canvasRect, settings);
    WordLetterView& cell = *word.LetterViews()[0];
    const float halfWidth = settings.clueCell.size.x / 2;
    caret.SetToLetter(cell);
    EXPECT_EQ(caret.GetTransform().Parent(), &cell.Rect());
    EXPECT_NEAR(caret.GetTransform().LocalPosition().x, -0.6f * halfWidth, 1e-3f);
    cell.SetLetterSymbol(u'A');
    // The caret is placed for the emptiness it is told about, so after a letter is typed it must
    // be corrected explicitly. The rectangle is the caret's own parent here, which takes the
    // local-position branch.
    caret.CorrectCaretPosition(cell.Rect(), false);
    EXPECT_NEAR(caret.GetTransform().LocalPosition().x, 0.7f * halfWidth, 1e-3f);
    EXPECT_EQ(caret.GetTransform().LocalPosition().y, 0);
    caret.StartAnimation();
    Steps(23);  // 0.38 s: half way through the default out-quad ease
    // 23 frames are 0.383 s of 0.75 s, or 0.51 of the loop. Out-quad leaves (1 - 0.51) squared,
    // about 0.24, which explains the wide tolerance around 0.25. After 46 frames the next loop is
    // 0.017 s old and alpha is about 0.96.
    EXPECT_NEAR(caret.Image().Alpha(), 0.25f, 0.1f);
    Steps(23);  // the next loop starts again from the top
    EXPECT_GT(caret.Image().Alpha(), 0.9f);
    Steps(600);
    EXPECT_TRUE(caret.IsBlinking());
    caret.KillTween();
    EXPECT_FALSE(caret.IsBlinking());
    // For a complete cell SetToLetter returns before moving anything; it is the bar's image that
    // gets hidden, not the caret's object.
    cell.SetComplete();
    caret.SetToLetter(cell);
    EXPECT_FALSE(IsShown(caret.Image()));
}

class ClueRowTest : public testing::BoardFixture {
  protected:
    // Builds a template, clones a row from it under the canvas and fills the row at scale 1. The
    // big flag picks the template's layout; SetPreset can still switch it afterwards.
    GameplayScrollElement& Row(bool big, const std::u16string& answer = u"CAT") {
        rowTemplate = BuildClueRowTemplate(settings, big);
        auto& row = engine::Instantiate(*rowTemplate->GetComponent<GameplayScrollElement>(), &canvasRect);
        QuestionData data;
        data.Question = "Pet that purrs";
        data.WordData = MakeWord(answer);
        row.Init(data, 1);
        return row;
    }
    // Keeps the latest template alive beyond the call that built it. The next call of Row replaces
    // it.
    std::shared_ptr<engine::GameObject> rowTemplate;
};

// The flash is 0.3 s in, 2.3 s held and 0.3 s out. Its start is checked before any step: the image
// is already shown, but with alpha 0, so it does not pop in.
TEST_F(ClueRowTest, TheSolvedFlashEndsRedAndHiddenAfter2_9Seconds) {
    GameplayScrollElement& row = Row(false);
    engine::Task<> flash = row.AnimateWordFilledAsync();
    engine::ui::Image& colored = row.ColoredBackground();
    EXPECT_TRUE(IsShown(colored));
    EXPECT_EQ(colored.Alpha(), 0);
    Steps(19);
    EXPECT_NEAR(colored.Alpha(), 1, 1e-3f);
    EXPECT_EQ(colored.GetColor().WithAlpha(1), Colors::GAMEPLAY_GREEN_BACKGROUND_COMPLETED);
    // 19 + 150 frames are about 2.82 s. The fade out began at 2.6 s, so alpha is near 0.28 and the
    // task is still running; six more frames pass 2.9 s.
    Steps(150);  // 2.8 s
    EXPECT_FALSE(flash.IsCompleted());
    EXPECT_LT(colored.Alpha(), 1);
    Steps(6);
    EXPECT_TRUE(flash.IsCompleted());
    EXPECT_FALSE(IsShown(colored));
    // The colour matters although the image is hidden: EnableRedHighlight only shows the image and
    // relies on the flash having left it red.
    EXPECT_EQ(colored.GetColor(), Colors::GAMEPLAY_RED_BACKGROUND);
    row.EnableRedHighlight();
    EXPECT_TRUE(IsShown(colored));
    EXPECT_TRUE(row.RedHighlightIsEnable());
    row.ResetProgress(MakeWord(u"CAT"));
    EXPECT_FALSE(row.RedHighlightIsEnable());
}

// A null separator means "leave this side as it is", not "remove it". The two calls below each set
// one side, and the second must not lose the top line. A press of the button has to raise the same
// event as Select.
TEST_F(ClueRowTest, HighlightingHidesOnlyTheLinesTheRowHas) {
    GameplayScrollElement& row = Row(false);
    auto separatorTemplate = BuildSeparatorTemplate(settings);
    auto& top = engine::Instantiate(*separatorTemplate->GetComponent<GameWindowSeparator>(), &canvasRect);
    auto& bottom = engine::Instantiate(*separatorTemplate->GetComponent<GameWindowSeparator>(), &canvasRect);
    row.SetSeparators(&top, nullptr);
    row.SetSeparators(nullptr, &bottom);
    EXPECT_EQ(row.TopSeparator(), &top);
    int selected = 0;
    row.OnSelected().Add([&](GameplayScrollElement*) { ++selected; });
    row.Select();
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(top.Image().Alpha(), 0);
    EXPECT_EQ(bottom.Image().Alpha(), 0);
    EXPECT_TRUE(IsShown(row.Background()));
    row.UnHighlight();
    EXPECT_EQ(top.Image().Alpha(), 1);
    EXPECT_FALSE(IsShown(row.Background()));
    row.Button().Press();
    EXPECT_EQ(selected, 2);
}

// Switching presets moves the one question text between two containers and changes its alignment,
// so references to the text stay valid while its parent does not.
TEST_F(ClueRowTest, PresetsMoveTheQuestionAndTheAnswer) {
    GameplayScrollElement& row = Row(false);
    EXPECT_FALSE(row.Presets().IsBig());
    EXPECT_EQ(row.QuestionText().Alignment(), engine::ui::TextAnchor::MiddleLeft);
    row.SetPreset(true);
    EXPECT_TRUE(row.Presets().IsBig());
    EXPECT_EQ(row.QuestionText().Alignment(), engine::ui::TextAnchor::MiddleCenter);
    EXPECT_EQ(row.QuestionText().GetTransform().Parent()->GetGameObject().Name(), "QuestionContainer");
    EXPECT_TRUE(row.QuestionText().GetTransform().IsChildOf(*row.GetTransform().Find("BigPreset")));
    row.SetPreset(false);
    EXPECT_TRUE(row.QuestionText().GetTransform().IsChildOf(*row.GetTransform().Find("DefaultPreset")));
    // The row has had no size correction, so the font size arrives unscaled.
    row.ChangeFontSize(57);
    EXPECT_EQ(row.QuestionText().FontSize(), 57);
}

// The right padding before the correction, the scale factor applied, and the right padding
// expected after it.
struct MarginCase {
    int margin;
    float factor;
    int scaled;
};

TEST_F(ClueRowTest, ScaleCorrectionsGrowTheRowAndRoundTheMarginToEven) {
    // 5 x 1.1 is 5.5 and goes to 6, while 3 x 1.5 is 4.5 and goes to 4: halves go to the even
    // number, and rounding them up would give 5 in the second case. Factors of 1 or less change
    // nothing, so 30 x 0.9 stays 30 and does not become 27.
    const MarginCase cases[] = {{5, 1.1f, 6}, {3, 1.5f, 4}, {5, 1.0f, 5}, {30, 0.9f, 30}};
    for (const MarginCase& test : cases) {
        GameplayScrollElement& row = Row(false);
        engine::ui::RectOffset padding = row.DefaultHorizontalLayout().Padding();
        padding.right = test.margin;
        row.DefaultHorizontalLayout().SetPadding(padding);
        const float height = row.RowLayoutElement().MinHeight();
        const float font = row.QuestionText().FontSize();
        row.CorrectSizeIfRequired(test.factor);
        EXPECT_EQ(row.DefaultHorizontalLayout().Padding().right, test.scaled)
            << test.margin << " x " << test.factor;
        // The height and font follow the same rule as the margin: the row can grow but never
        // shrink.
        const float grown = test.factor > 1 ? test.factor : 1;
        EXPECT_FLOAT_EQ(row.RowLayoutElement().MinHeight(), height * grown);
        EXPECT_FLOAT_EQ(row.QuestionText().FontSize(), font * grown);
        engine::Destroy(row.GetGameObject());
    }
}

// The scale given when the word is built must reach the cell's layout size and the fonts of its
// layers alike. With the default settings, 1.5 turns a width of 86 into 129, a letter of 56 into
// 84 and a number of 21 into 31.5.
TEST_F(ClueRowTest, ACellGrowsWithItsLayers) {
    WordView& word = BuildWord(MakeWord(u"A"), 1.5f);
    WordLetterView& cell = *word.LetterViews()[0];
    EXPECT_FLOAT_EQ(cell.LayoutElement().MinWidth(), settings.clueCell.size.x * 1.5f);
    EXPECT_FLOAT_EQ(cell.Cell().Letter().FontSize(), settings.clueCell.letterFontSize * 1.5f);
    EXPECT_FLOAT_EQ(cell.Circle().LetterIndexText().FontSize(), settings.clueCell.numberFontSize * 1.5f);
}

class PhraseViewTest : public testing::BoardFixture {
  protected:
    // Rows of words, numbered on from the clue words.
    LevelPhraseView& Phrase(const std::vector<std::vector<std::u16string>>& rows) {
        LevelPhraseView& phrase = BuildPhraseView(canvasRect, settings);
        std::vector<std::vector<WordData>> solution;
        // Each word gets the next number, counted across rows: {{A}, {B, C}} gives 10, 11 and 12.
        int32_t index = 10;
        for (const auto& row : rows) {
            solution.emplace_back();
            for (const auto& word : row)
                solution.back().push_back(MakeWord(word, index++));
        }
        phrase.Init(solution);
        // One frame passes before the view is returned, so that tests measure it after its layout
        // has had a chance to run.
        Step();
        return phrase;
    }
    // Puts a word into the solved state without going through input. Cells with an index above 0
    // get an X whatever their answer is; the others get back the symbol they already hold. The
    // cells are completed first, then the word view itself.
    static void Solve(PhraseWordViewContainer& container) {
        for (WordLetterView* cell : container.AnswerLetterViews()) {
            cell->SetLetterSymbol(cell->Index() > 0 ? u'X' : cell->Symbol());
            cell->SetComplete();
        }
        container.GetWordView().SetComplete(u"");
    }
};

// Four rows is the limit: up to there the view has its natural height and takes part in the
// layout, and with a fifth it becomes a scrolling window with its scroll bar and shadow on.
TEST_F(PhraseViewTest, FourRowsShowWholeAndFiveScrollInAWindowFourRowsHigh) {
    LevelPhraseView& four = Phrase({{u"A"}, {u"B"}, {u"C"}, {u"D"}});
    EXPECT_FALSE(four.Scrolls());
    EXPECT_FALSE(four.ScrollVertical().ActiveSelf());
    EXPECT_FALSE(four.DynamicShadowForScroll().ActiveSelf());
    EXPECT_FALSE(four.PhraseLayoutElement().IgnoreLayout());

    LevelPhraseView& five = Phrase({{u"A"}, {u"B"}, {u"C"}, {u"D"}, {u"E"}});
    EXPECT_TRUE(five.Scrolls());
    EXPECT_TRUE(five.ScrollVertical().ActiveSelf());
    EXPECT_TRUE(five.DynamicShadowForScroll().ActiveSelf());
    EXPECT_TRUE(five.ScrollRect().Enabled());
    // With the default settings this is 4 * 112 + 4 * 6 + 2 * 22 = 516. The view and its
    // FakeLayoutElement must agree on it, so that the space reserved in the layout matches the
    // window.
    const float expected =
        4 * settings.phraseRowHeight + 4 * settings.phraseRowSpacing + 2 * settings.phraseMargin;
    EXPECT_FLOAT_EQ(five.Rect().GetRect().height, expected);
    EXPECT_FLOAT_EQ(five.FakeLayoutElement().MinHeight(), expected);
    EXPECT_TRUE(five.FakeLayoutElement().GetGameObject().ActiveSelf());
    EXPECT_EQ(five.CountOfWords(), 5);
}

// Spacers are children of the row too, so three words make five children and a child index is not
// a word index. The flat letter list skips them: ONE fills 0 to 2, and index 3 is the first letter
// of the second row.
TEST_F(PhraseViewTest, RowsGetASpacerBetweenWordsAndTheLettersInReadingOrder) {
    LevelPhraseView& phrase = Phrase({{u"ONE"}, {u"TWO", u"BY", u"TWO"}});
    EXPECT_EQ(phrase.Rows()[0]->Content().ChildCount(), 1);
    EXPECT_EQ(phrase.Rows()[1]->Content().ChildCount(), 5);
    EXPECT_EQ(phrase.AllLetters().size(), 11u);
    EXPECT_EQ(phrase.AllLetters()[3], phrase.AllWordsViewContainers()[1]->AnswerLetterViews()[0]);
}

// One scale serves the whole phrase and is set by its widest row, so the short second row shrinks
// along with the long one and letters keep one size.
TEST_F(PhraseViewTest, RowsTooWideForTheViewShrinkAlikeAndFollowItsWidth) {
    LevelPhraseView& phrase = Phrase({{u"UNCHARACTERISTIC"}, {u"AN", u"OAK"}});
    auto& area = static_cast<engine::ui::RectTransform&>(*phrase.Rect().Parent());
    // The widest row: sixteen cells, their spacing, the word's padding and the row's margins.
    const float widest =
        16 * settings.phraseCell.size.x + 15 * settings.cellSpacing + 20 + 2 * settings.phraseMargin;

    area.SetSizeDelta({600, 0});
    Step();
    // With the default settings the widest row is 1120 + 90 + 20 + 44 = 1274, so a width of 600
    // gives a scale of about 0.471 and a row height of about 52.7 in place of 112.
    EXPECT_NEAR(phrase.RowsScale(), 600 / widest, 1e-4f);
    for (const LevelPhraseRow* row : phrase.Rows()) {
        EXPECT_NEAR(row->Content().LocalScale().x, phrase.RowsScale(), 1e-4f);
        EXPECT_NEAR(row->RowLayoutElement().MinHeight(), settings.phraseRowHeight * phrase.RowsScale(),
                    1e-3f);
    }
    // Corner 0 holds the left edge and corner 2 the right one. World corners include the scale, so
    // the margin has to be scaled as well before comparing.
    const auto view = phrase.Rect().GetWorldCorners();
    for (const WordLetterView* cell : phrase.AllLetters()) {
        const auto corners = cell->Rect().GetWorldCorners();
        EXPECT_GE(corners[0].x, view[0].x + settings.phraseMargin * phrase.RowsScale() - 0.01f);
        EXPECT_LE(corners[2].x, view[2].x - settings.phraseMargin * phrase.RowsScale() + 0.01f);
    }
    const auto& first = phrase.Rows()[0]->Content().GetWorldCorners();
    EXPECT_NEAR((first[0].x + first[2].x) / 2, (view[0].x + view[2].x) / 2, 0.01f) << "centred";

    // 2000 / 1274 would be about 1.57, but the scale stops at 1. Widening also shows that the
    // scale is worked out from the template's sizes again and does not build on the earlier
    // shrink.
    area.SetSizeDelta({2000, 0});
    Step();
    EXPECT_FLOAT_EQ(phrase.RowsScale(), 1);
    const auto cell = phrase.AllLetters()[0]->Rect().GetWorldCorners();
    EXPECT_NEAR(cell[2].x - cell[0].x, settings.phraseCell.size.x, 0.01f) << "back to the template's size";
    EXPECT_FLOAT_EQ(phrase.Rows()[1]->RowLayoutElement().MinHeight(), settings.phraseRowHeight);
}

// Follows the selection through three words while they are solved one by one. The event list
// records changes of word, so a call that ends on the word already selected must not add to it.
TEST_F(PhraseViewTest, MoveToNextWordFromEveryKindOfSelection) {
    LevelPhraseView& phrase = Phrase({{u"AB", u"CD"}, {u"EF"}});
    const auto& words = phrase.AllWordsViewContainers();
    std::vector<IWordContainer*> selected;
    phrase.OnWordSelected().Add([&](IWordContainer* word) { selected.push_back(word); });

    phrase.MoveToNextWord();  // nothing selected: the first word
    EXPECT_EQ(phrase.CurrentWordContainer(), words[0]);
    EXPECT_TRUE(IsShown(words[0]->Background()));
    Solve(*words[1]);
    phrase.MoveToNextWord();  // the solved word is skipped
    EXPECT_EQ(phrase.CurrentWordContainer(), words[2]);
    Solve(*words[0]);
    // Filling the first cell of the last open word makes its second cell, index 1, the one to
    // select.
    words[2]->AnswerLetterViews()[0]->SetLetterSymbol(u'E');
    phrase.MoveToNextWord();  // the only open word: itself again, at its first open cell
    EXPECT_EQ(phrase.CurrentWordContainer(), words[2]);
    EXPECT_EQ(words[2]->GetWordView().CurrentLetterIndex(), 1);
    EXPECT_EQ(selected, (std::vector<IWordContainer*>{words[0], words[2]}));
    // With every word solved there is nowhere to go: the call returns without raising an event.
    Solve(*words[2]);
    phrase.MoveToNextWord();
    EXPECT_EQ(selected.size(), 2u);
    words[2]->AnswerLetterViews()[0]->GetGameObject().GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(selected.size(), 2u) << "a tap in the selected word selects nothing new";
}

// A phrase without rows must survive a move to the next word. Phrase words share an interface with
// clue rows but answer two of its calls differently: the red highlight shows no background, and
// the filled animation is complete as soon as it is called, with no frame stepped.
TEST_F(PhraseViewTest, AnEmptyPhraseAndThePhraseWordsOwnRules) {
    LevelPhraseView& empty = Phrase({});
    empty.MoveToNextWord();
    EXPECT_EQ(empty.CountOfWords(), 0);
    LevelPhraseView& phrase = Phrase({{u"AB"}});
    PhraseWordViewContainer& word = *phrase.AllWordsViewContainers()[0];
    word.EnableRedHighlight();
    EXPECT_FALSE(IsShown(word.Background()));
    engine::Task<> animation = word.AnimateWordFilledAsync();
    EXPECT_TRUE(animation.IsCompleted());
}

}  // namespace
}  // namespace Client::Board
