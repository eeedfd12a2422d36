/*
 * Checks the goals card on the menu's own template: which container shows for a given set of
 * goals, how queued changes roll the counters, and how the goals list and the quiz offer trade
 * places. The fixture builds the card without a goals service, so the tests feed it through
 * Initialize, SetNewInfo and its containers. Steps advances time at 60 frames a second, so 18
 * steps make 0.3 s. Sounds read from the silent backend's history serve as time marks for the
 * animations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/object/GameObject.h"
#include "engine/tasks/Cancellation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "screens/testing/ScreensFixture.h"
#include "screens/widgets/menu/DailyGoalsView.h"
#include "screens/windows/DailyGoalsCardTemplate.h"
#include "ui/templates/TemplateParts.h"

namespace Client::Widgets {
namespace {

using Scripts::DataManger::Services::DailyGoalChangeInfoData;
using Scripts::DataManger::Services::DailyGoalInfoData;
using Status = Scripts::DataManger::Services::TypeStatusDailyGoalsView;

// The card of the menu's template on a canvas of the reference width, with sounds, stepped frame by frame.
class DailyGoalsViewTest : public testing::ScreensFixture {
  protected:
    DailyGoalsViewTest() {
        StartAudio({"tap", "goal", "finish"});
        engine::ui::RectTransform& canvas = engine::ui::CreateUiObject("Canvas");
        canvas.GetGameObject().AddComponent<engine::ui::Canvas>();
        canvas.SetSizeDelta({1080, 1920});
        engine::ui::RectTransform& column = Orvanta::UI::Templates::Place(
            canvas, "Column", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-150, 600});
        Orvanta::UI::Templates::Column(column, 0, 0);
        card = &Windows::BuildDailyGoalsCard(Orvanta::UI::Templates::Slot(column, "GoalsSlot", 300));
        // With a null service, the goals and the status come from the test's own calls.
        card->Construct(nullptr, audio);
        // One frame lets the card start; sounds heard up to then are dropped, so a test begins
        // with an empty list.
        Step();
        TakeSounds();
    }

    // Returns the clips added to the backend's history since the last call. The history itself is
    // left alone and _seen moves to its end, so a second call without a step between gives an
    // empty list.
    std::vector<std::string> TakeSounds() {
        auto& backend = dynamic_cast<engine::SilentAudioBackend&>(engine::Audio::Backend());
        std::vector<std::string> sounds;
        for (size_t i = _seen; i < backend.History().size(); ++i)
            sounds.push_back(backend.History()[i].clip);
        _seen = backend.History().size();
        return sounds;
    }
    ADailyGoalItem& Item(int i) { return *card->ContainerGoals()->_itemsGoals.at(i); }
    // Reads the text on screen, which can lag behind the item's target value while a change waits
    // or rolls.
    std::string Counter(int i) { return dynamic_cast<DailyGoalItem&>(Item(i)).CounterCurrent()->GetText(); }
    float GoalsAlpha() { return card->ContainerGoals()->Group()->Alpha(); }
    float QuizAlpha() { return card->ContainerQuiz()->Group()->Alpha(); }
    // The position in the list becomes the goal's id, and a change names that id: {0, 1} raises
    // goal 0 by 1.
    static std::vector<DailyGoalInfoData> Infos(std::vector<std::pair<int, int>> values) {
        std::vector<DailyGoalInfoData> infos;
        for (size_t i = 0; i < values.size(); ++i)
            infos.push_back({static_cast<int>(i), "goal", values[i].first, values[i].second});
        return infos;
    }

    DailyGoalsView* card = nullptr;

  private:
    size_t _seen = 0;
};

// Of four goals, two done keep the list, three open the quiz and four complete the card. One card
// takes the cases in turn, so each Initialize has to replace the status and both alphas left by
// the case before.
TEST_F(DailyGoalsViewTest, TheStatusFollowsTheDoneGoals) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> values;  // shown, maximum
        Status status;
        bool goalsOn;
    };
    const std::vector<Case> cases = {
        {"two of four done", {{3, 3}, {5, 5}, {1, 2}, {0, 1}}, Status::BeforeQuiz, true},
        {"three of four done", {{3, 3}, {5, 5}, {2, 2}, {0, 1}}, Status::Quiz, false},
        {"all four done", {{3, 3}, {5, 5}, {2, 2}, {1, 1}}, Status::Completed, true},
        {"a zero maximum never counts as done", {{3, 3}, {5, 5}, {2, 2}, {0, 0}}, Status::Quiz, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        card->Initialize(Infos(c.values));
        EXPECT_EQ(card->StatusView(), c.status);
        EXPECT_EQ(GoalsAlpha(), c.goalsOn ? 1 : 0);
        EXPECT_EQ(QuizAlpha(), c.goalsOn ? 0 : 1);
        EXPECT_EQ(card->ContainerQuiz()->Group()->Interactable(), !c.goalsOn);
    }
    // The items take their goals by position; a done one shows its completed look at once.
    EXPECT_EQ(Counter(1), "5");
    EXPECT_EQ(Item(1).CompletedGroup()->Alpha(), 1);
    EXPECT_EQ(Item(1).ActiveGroup()->Alpha(), 0);
}

// Goal 0 stands at 2 of 3 and gets a change of 5, so the counter must stop at 3 rather than reach
// 7. The change for id 7 matches none of the four goals and must do no harm.
TEST_F(DailyGoalsViewTest, AShowPlaysTheChangesWithTheGoalSound) {
    card->Initialize(Infos({{2, 3}, {0, 5}, {0, 2}, {0, 1}}));
    card->ContainerGoals()->PrepareToAppearAnimation();
    card->ContainerGoals()->SetChangeInfo({{0, 5}, {1, 0}, {7, 1}}, false);
    EXPECT_TRUE(Item(0).IsChanged);
    EXPECT_FALSE(Item(1).IsChanged) << "a change of 0 is ignored";

    card->Show(0.3f, 0, engine::Ease::OutExpo);
    Steps(18);  // the card's own 0.3 s
    EXPECT_TRUE(TakeSounds().empty());
    // The goal sound comes 0.15 s into the change, after the 0.3 s fade: 0.45 s is frame 27,
    // inside the 28 stepped so far.
    Steps(10);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"goal"});
    Steps(60);
    EXPECT_EQ(Counter(0), "3") << "rolled to its maximum";
    EXPECT_EQ(Item(0).TargetValue(), 3);
    EXPECT_EQ(Item(0).CompletedGroup()->Alpha(), 1);

    // A completed item takes no more changes, and a show without changes is silent.
    card->ContainerGoals()->SetChangeInfo({{0, 1}}, false);
    EXPECT_FALSE(Item(0).IsChanged);
    card->Show(0.3f, 0, engine::Ease::OutExpo);
    Steps(60);
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(DailyGoalsViewTest, TheQuizArrivesAfterTheChangesWithTheFinishSound) {
    card->Initialize(Infos({{2, 3}, {5, 5}, {2, 2}, {0, 1}}));
    card->ContainerGoals()->SetChangeInfo({{0, 1}}, false);
    // The empty list must not wipe the change queued on the line before; the goal sound below
    // depends on it.
    card->SetNewInfo({}, Status::QuizAnimation);
    ASSERT_EQ(GoalsAlpha(), 1) << "the card starts in the layout before the transition";
    ASSERT_EQ(QuizAlpha(), 0);

    card->Show(0.3f, 0, engine::Ease::OutExpo);
    Steps(28);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"goal"});
    // The swap waits for the counters: "finish" sounds once the roll has ended.
    int frames = 0;
    std::vector<std::string> sounds;
    // Steps one frame at a time so that the quiz is seen hidden in each frame before the sound,
    // and so that frames holds the steps taken.
    while (sounds.empty() && frames++ < 120) {
        EXPECT_EQ(QuizAlpha(), 0);
        Step();
        sounds = TakeSounds();
    }
    EXPECT_EQ(sounds, std::vector<std::string>{"finish"});
    EXPECT_EQ(Counter(0), "3");
    // The roll starts at frame 18 and its 0.8 s end near frame 66. With 28 frames already stepped
    // about 38 remain, and 36 leaves a little slack.
    EXPECT_GE(frames, 36) << "the roll's 0.5 s and the completed look's 0.3 s come first";
    Steps(120);
    EXPECT_EQ(QuizAlpha(), 1);
    EXPECT_TRUE(card->ContainerQuiz()->Group()->Interactable());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Item(i).GetTransform().LocalScale().x, 0) << "item " << i << " closed";
    EXPECT_EQ(card->ContainerQuiz()->Rect()->AnchoredPosition().x, 0);
}

// Goal 3 goes from 0 to 1 of 1, which completes the fourth goal while the quiz offer is showing.
TEST_F(DailyGoalsViewTest, TheCompletionDropsTheQuizAtOnceAndOpensTheGoalsAfterAPause) {
    card->Initialize(Infos({{3, 3}, {5, 5}, {2, 2}, {0, 1}}));
    ASSERT_EQ(QuizAlpha(), 1);
    card->SetNewInfo({{3, 1}}, Status::CompletedAnimation);
    card->Show(0.3f, 0, engine::Ease::OutExpo);
    // No frame has been stepped since Show, so the alpha must be set during the call itself and
    // not by a tween.
    EXPECT_EQ(QuizAlpha(), 0) << "the offer goes as the show is built";
    // Nothing shows for the card's fade and the pause; then the goals list is there at once.
    int frames = 0;
    while (GoalsAlpha() == 0 && frames++ < 120)
        Step();
    // 0.3 s and 0.5 s are 0.8 s, or 48 frames at 60 a second.
    EXPECT_GE(frames, 48) << "0.3 s of fade and 0.5 s of pause";
    EXPECT_EQ(GoalsAlpha(), 1);
    EXPECT_EQ(card->ContainerGoals()->Rect()->AnchoredPosition().x, 0);
    Steps(60);
    EXPECT_EQ(QuizAlpha(), 0);
}

// A status without animation stores the change without marking the item as changed. The counter
// keeps its old text until the preparation writes the new value.
TEST_F(DailyGoalsViewTest, AFastChangeMovesTheValueAndShowsAtTheNextPreparation) {
    card->Initialize(Infos({{0, 2}, {0, 5}, {0, 2}, {0, 1}}));
    card->SetNewInfo({{0, 1}}, Status::BeforeQuiz);
    EXPECT_EQ(Counter(0), "0");
    EXPECT_FALSE(Item(0).IsChanged);
    card->ContainerGoals()->PrepareToAppearAnimation();
    EXPECT_EQ(Counter(0), "1");
}

TEST_F(DailyGoalsViewTest, TheGoalsCloseFromTheLastAndCancelledWaitsTakeTheEndState) {
    card->Initialize(Infos({{0, 2}, {0, 5}, {0, 2}, {0, 1}}));
    DailyGoalsContainer& goals = *card->ContainerGoals();
    goals.Hide(engine::Ease::Linear, 0.1f);
    std::vector<int> closed;
    // The limit of 40 frames ends the loop even if an item never closes; the order check below
    // then fails on the shorter list.
    for (int frame = 0; frame < 40 && closed.size() < 4; ++frame) {
        Step();
        for (int i = 3; i >= 0; --i)
            if (Item(i).GetTransform().LocalScale().x == 0 &&
                std::find(closed.begin(), closed.end(), i) == closed.end())
                closed.push_back(i);
    }
    EXPECT_EQ(closed, (std::vector<int>{3, 2, 1, 0}));

    for (bool show : {true, false}) {
        SCOPED_TRACE(show ? "show" : "hide");
        engine::CancellationTokenSource cancel;
        DailyGoalsQuizContainer& quiz = *card->ContainerQuiz();
        // Cancelled after 3 of about 24 frames, so the end state can't have been reached by the
        // tween's own run.
        engine::Task<> wait = show ? quiz.ShowAsync(cancel.Token(), engine::Ease::Linear, 0.4f)
                                   : quiz.HideAsync(cancel.Token(), engine::Ease::Linear, 0.4f);
        Steps(3);
        cancel.Cancel();
        Steps(2);
        ASSERT_TRUE(wait.IsCompleted());
        // Cancelling ends the wait normally: GetResult must not throw, and the container must
        // stand fully shown or fully hidden, at its resting x.
        EXPECT_NO_THROW(wait.GetResult());
        EXPECT_EQ(QuizAlpha(), show ? 1 : 0);
        EXPECT_EQ(quiz.Rect()->AnchoredPosition().x, 0);
    }
}

// Preparing the card is enough to deactivate its whole object, not just its content.
TEST_F(DailyGoalsViewTest, WithoutAServiceTheCardHides) {
    card->PrepareForAppearAnimation();
    EXPECT_FALSE(card->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Client::Widgets
