/*
 * Tests the theme card with its row of level boxes, its rolling counter and the spacing tween, on
 * objects built by hand instead of a template. The fixture wires the parts through their fields,
 * and the tests read the same fields back for texts, positions and marks. Animations are stepped
 * at 60 frames a second, so a check before and one after a given moment pin down when something
 * happens. The row and the counter meet in one place: the row's completion sequence starts a
 * counter roll handed to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Display.h"
#include "engine/ui/testing/UiFixture.h"
#include "gametools/GameConstants.h"
#include "screens/widgets/menu/CounterAnimation.h"
#include "screens/widgets/menu/LayoutSpacingTweens.h"
#include "screens/widgets/menu/ThemeEntryPointView.h"

namespace Client::Widgets {
namespace {

using GameConstants::Colors::BLUE_COLOR;
using GameConstants::Colors::DEFAULT_GRAY_COLOR;

// The one mark a box shows, as States reads it back.
enum class Box { Done, Play, Locked };

// A card built by hand: a row whose box template has an image and three marks, a title, a counter.
class ThemeCardTest : public engine::ui::testing::UiFixture {
  protected:
    ThemeCardTest() {
        auto boxRoot = engine::GameObject::CreateTemplate("Box");
        auto& boxRect = boxRoot->AddComponent<engine::ui::RectTransform>();
        auto& box = boxRoot->AddComponent<ThemeCheckBox>();
        box._background = &boxRoot->AddComponent<engine::ui::Image>();
        box._completedObject = &engine::ui::CreateUiObject("Done", &boxRect).GetGameObject();
        box._playObject = &engine::ui::CreateUiObject("Play", &boxRect).GetGameObject();
        box._lockedObject = &engine::ui::CreateUiObject("Locked", &boxRect).GetGameObject();
        // The template itself stays inactive; the row makes its boxes from it.
        boxRoot->SetActive(false);

        engine::ui::RectTransform& cardRect = CreateRect("Card", canvasRect, {100, 100, 800, 300});
        cardRect.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
        row = &engine::ui::CreateUiObject("Row", &cardRect).GetGameObject().AddComponent<ThemeProgressBar>();
        row->_checkBoxTemplate = {boxRoot, &box};
        engine::ui::RectTransform& title = engine::ui::CreateUiObject("Title", &cardRect);
        titleText = &engine::ui::CreateUiObject("Text", &title).GetGameObject().AddComponent<engine::ui::Text>();
        counter = &engine::ui::CreateUiObject("Counter", &cardRect).GetGameObject().AddComponent<CounterAnimation>();
        counter->_currentCounterText = &Label("Current", *counter, 0);
        counter->_rightCounterText = &Label("Total", *counter, 0);
        counter->_fakeTextForSize = &Label("Size", *counter, 0);
        // This label waits 100 above the current one, a full label height, so a roll moves both
        // down by 100.
        counter->_topTextForAnimation = &Label("Next", *counter, 100);
        card = &cardRect.GetGameObject().AddComponent<ThemeEntryPointView>();
        ThemeEntryPointView::Parts parts;
        parts.titleContainer = &title.GetGameObject();
        parts.titleText = titleText;
        parts.progressBar = row;
        parts.counter = counter;
        card->SetParts(parts);
    }

    static engine::ui::Text& Label(const char* name, CounterAnimation& parent, float y) {
        engine::ui::RectTransform& rect = engine::ui::CreateUiObject(name, &parent.GetTransform());
        rect.SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {0, y}, {80, 100});
        return rect.GetGameObject().AddComponent<engine::ui::Text>();
    }

    // Reads the boxes in row order and checks two rules on the way: exactly one mark is active in
    // each box, and the background colour matches that mark.
    std::vector<Box> States() const {
        std::vector<Box> states;
        for (const auto& box : row->CheckBoxes()) {
            // Each active flag counts as 1, so a box with no mark gives 0 and one with two marks
            // gives 2.
            const int shown = box->_completedObject->ActiveSelf() + box->_playObject->ActiveSelf() +
                              box->_lockedObject->ActiveSelf();
            EXPECT_EQ(shown, 1);
            const engine::Color colour = box->_background->GetColor();
            if (box->_completedObject->ActiveSelf()) {
                EXPECT_EQ(colour, BLUE_COLOR);
                states.push_back(Box::Done);
            } else if (box->_playObject->ActiveSelf()) {
                EXPECT_EQ(colour, DEFAULT_GRAY_COLOR);
                states.push_back(Box::Play);
            } else {
                EXPECT_EQ(colour, engine::Color::White());
                states.push_back(Box::Locked);
            }
        }
        return states;
    }

    ThemeProgressBar* row;
    engine::ui::Text* titleText;
    CounterAnimation* counter;
    ThemeEntryPointView* card;
};

using B = Box;

// The index counts the completed levels: with 2 of 5, boxes 0 and 1 are done, box 2 is next and
// the rest are locked. The order of the cases matters, as {6, 5} must leave the boxes as {0, 5}
// set them, and {3, 7} must reuse the five boxes already there.
TEST_F(ThemeCardTest, BoxesShowDoneNextAndClosedLevels) {
    struct Case {
        std::int32_t index, count;
        std::vector<Box> states;
    };
    const Case cases[] = {
        {2, 5, {B::Done, B::Done, B::Play, B::Locked, B::Locked}},
        {5, 5, {B::Done, B::Done, B::Done, B::Done, B::Done}},
        {0, 5, {B::Play, B::Locked, B::Locked, B::Locked, B::Locked}},
        {6, 5, {B::Play, B::Locked, B::Locked, B::Locked, B::Locked}},  // more done than there are: unchanged
        {3, 7, {B::Done, B::Done, B::Done, B::Play, B::Locked}},         // the first five boxes stay
    };
    for (const Case& c : cases) {
        // The record takes the level count before the completed index, the reverse of the order in
        // Case.
        card->Initialize({1, "Fruits", c.count, c.index});
        EXPECT_EQ(States(), c.states) << c.index << " of " << c.count;
    }
    // The counter still shows the last case, 3 of 7, though the row has five boxes.
    EXPECT_EQ(counter->_currentCounterText->GetText(), "3");
    EXPECT_EQ(counter->_rightCounterText->GetText(), "/7");
}

// An empty name switches the title off. SetTitle changes the text but doesn't bring the title
// back; that takes an Initialize with a name.
TEST_F(ThemeCardTest, AnEmptyNameHidesTheTitleUntilANamedRecord) {
    card->Initialize({1, "", 5, 2});
    EXPECT_FALSE(card->TitleText()->GetGameObject().ActiveInHierarchy());
    card->SetTitle("Fruits");
    EXPECT_EQ(titleText->GetText(), "Fruits");
    EXPECT_FALSE(titleText->GetGameObject().ActiveInHierarchy());
    card->Initialize({1, "Fruits", 5, 2});
    EXPECT_TRUE(titleText->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(counter->_currentCounterText->GetText(), "2");
    EXPECT_EQ(counter->_fakeTextForSize->GetText(), "2");
    EXPECT_EQ(counter->_rightCounterText->GetText(), "/5");
}

TEST_F(ThemeCardTest, CompletingALevelMarksItAfterHalfASecondAndSoundsAtTheEnd) {
    card->Initialize({1, "Fruits", 5, 4});
    // Five boxes allow the indices 0 to 4, so 5 and -1 give an inactive sequence.
    EXPECT_FALSE(row->AnimateCompleteLevel(5, {}).IsActive());
    EXPECT_FALSE(row->AnimateCompleteLevel(-1, {}).IsActive());
    int sounds = 0;
    row->OnPlaySound().Add([&] { ++sounds; });
    // The roll is created paused; the row's sequence sets it going when the box is marked.
    engine::Sequence counterRoll = counter->PlayAnimation(5);
    engine::Sequence sequence = row->AnimateCompleteLevel(4, counterRoll);
    ASSERT_TRUE(sequence.IsActive());
    Steps(27);  // 0.45 s
    EXPECT_EQ(States().back(), B::Play);
    EXPECT_FALSE(counterRoll.IsPlaying());
    Steps(6);  // 0.55 s
    EXPECT_EQ(States(), (std::vector<Box>{B::Done, B::Done, B::Done, B::Done, B::Done}));
    // The mark and the counter roll both begin between 0.45 s and 0.55 s, and the box is already
    // growing past its normal size.
    EXPECT_TRUE(counterRoll.IsPlaying());
    EXPECT_GT(row->CheckBoxes()[4]->GetTransform().LocalScale().x, 1);
    // 27, 6 and 21 steps make 54, or 0.9 s; four more make 58, about 0.97 s. The sound falls
    // between the two, with the box back at scale 1.
    Steps(21);  // 0.9 s
    EXPECT_EQ(sounds, 0);
    Steps(4);  // 0.97 s
    EXPECT_EQ(sounds, 1);
    EXPECT_FLOAT_EQ(row->CheckBoxes()[4]->GetTransform().LocalScale().x, 1);
}

// After a roll the labels keep their end places: the top one stands at 0 with the new number, and
// the old one is 100 lower, transparent and still reading "9". A further roll starts from there
// unless the labels are reset.
TEST_F(ThemeCardTest, TheCounterRollsDownAndLeavesItsLabelsWhereTheyEnd) {
    counter->SetCounterText("9", 12);
    engine::Sequence roll = counter->PlayAnimation(10);
    EXPECT_EQ(counter->_topTextForAnimation->GetText(), "10");  // at once
    Steps(5);
    // The text was written when the sequence was made, but the label doesn't move until Play is
    // called.
    EXPECT_EQ(counter->_topTextForAnimation->GetRectTransform().AnchoredPosition().y, 100);  // paused
    roll.Play();
    Steps(30);  // 0.5 s: rolled, the sizing label not yet written
    EXPECT_EQ(counter->_topTextForAnimation->GetRectTransform().AnchoredPosition().y, 0);
    EXPECT_EQ(counter->_currentCounterText->GetRectTransform().AnchoredPosition().y, -100);
    EXPECT_EQ(counter->_topTextForAnimation->GetColor().a, 1);
    EXPECT_EQ(counter->_currentCounterText->GetColor().a, 0);
    EXPECT_EQ(counter->_fakeTextForSize->GetText(), "9");
    Steps(3);  // 0.55 s
    // The sizing label takes the new number only after the roll, at some point between 0.5 s and
    // 0.55 s.
    EXPECT_EQ(counter->_fakeTextForSize->GetText(), "10");
    EXPECT_EQ(counter->_currentCounterText->GetText(), "9");
    Steps(30);
    EXPECT_EQ(counter->_currentCounterText->GetRectTransform().AnchoredPosition().y, -100);

    counter->_topTextForAnimation = nullptr;  // only the current label moves and fades
    engine::Sequence second = counter->PlayAnimation(11);
    second.Play();
    Steps(40);
    // The second roll starts at -100, where the first ended, and goes down another 100.
    EXPECT_EQ(counter->_currentCounterText->GetRectTransform().AnchoredPosition().y, -200);
    EXPECT_EQ(counter->_fakeTextForSize->GetText(), "11");
}

TEST_F(ThemeCardTest, TheCardSlidesInFromTheRightEdgeAsItFadesIn) {
    card->PrepareForAppearAnimation();
    auto& rect = engine::ui::RequireRectTransform(*card);
    EXPECT_EQ(rect.AnchoredPosition().x, static_cast<float>(engine::ui::Display::Width()));
    EXPECT_EQ(card->GetComponent<engine::ui::CanvasGroup>()->Alpha(), 0);
    engine::Tween appear = card->GetAppearTween(0.5f, 0.1f);
    // Five frames are about 0.08 s, still inside the 0.1 s delay, so the card must not have moved.
    Steps(5);
    EXPECT_EQ(rect.AnchoredPosition().x, static_cast<float>(engine::ui::Display::Width()));  // the delay
    // 45 frames in all are 0.75 s, past the 0.6 s of delay and slide.
    Steps(40);
    EXPECT_EQ(rect.AnchoredPosition().x, 0);
    EXPECT_EQ(card->GetComponent<engine::ui::CanvasGroup>()->Alpha(), 1);
}

TEST_F(ThemeCardTest, BoxesPulseScaleAndGoWithTheRow) {
    card->Initialize({1, "Fruits", 3, 1});
    ThemeCheckBox& box = *row->CheckBoxes()[0];
    engine::Task<> pulse = box.AnimateShowCompletedAsync({});
    Steps(15);
    EXPECT_GT(box.GetTransform().LocalScale().x, 1.05f);
    // 31 frames, just over 0.5 s, see the pulse finished and the scale back at 1.
    Steps(16);
    EXPECT_TRUE(pulse.IsCompleted());
    EXPECT_FLOAT_EQ(box.GetTransform().LocalScale().x, 1);

    engine::CancellationTokenSource cancel;
    engine::Task<> cancelled = box.AnimateShowCompletedAsync(cancel.Token());
    Steps(5);
    cancel.Cancel();
    Step();
    // A cancelled pulse ends as a cancelled task, so code awaiting it has to expect that outcome.
    EXPECT_TRUE(cancelled.IsCanceled());

    row->PrepareToScaleUpAnimation();
    EXPECT_EQ(box.GetTransform().LocalScale().x, 0);
    // The result isn't kept: the animation runs without a call to Play, unlike the counter's roll.
    row->GetScaleUpAnimation(0.3f);
    Steps(20);
    for (const auto& each : row->CheckBoxes())
        EXPECT_FLOAT_EQ(each->GetTransform().LocalScale().y, 1);

    // The reference doesn't keep the box alive; it turns false once the row is destroyed and its
    // boxes go with it.
    engine::Ref<ThemeCheckBox> kept(box);
    engine::Destroy(row->GetGameObject());
    Step();
    EXPECT_FALSE(kept);
}

TEST_F(ThemeCardTest, SpacingTweensToItsEnd) {
    auto& layout = card->GetGameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    layout.SetSpacing(10);
    LayoutSpacingTweens::DOSpacing(layout, 40, 0.5f);
    // 15 frames are 0.25 s, half the duration, so the spacing must lie strictly between 10 and 40.
    // After 35 frames, about 0.58 s, it has to stand at 40.
    Steps(15);
    EXPECT_GT(layout.Spacing(), 10);
    EXPECT_LT(layout.Spacing(), 40);
    Steps(20);
    EXPECT_FLOAT_EQ(layout.Spacing(), 40);
}

}  // namespace
}  // namespace Client::Widgets
