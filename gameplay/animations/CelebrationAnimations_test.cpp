/*
 * Runs the hat, gift and leaderboard window animations on simulated frames and checks their
 * timings. The base fixture supplies a parsed skeleton and a frame runner; each derived fixture
 * builds a small widget tree, wires the component under test and keeps bare pointers into the
 * tree. A test starts a task or sequence, steps time to just before and just after an expected
 * moment, and compares status, opacity, scale and position. Elapsed time adds up from call to
 * call, so the order of the steps within a test matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/SkeletonData.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/testing/UiFixture.h"
#include "gameplay/animations/GiftAnimation.h"
#include "gameplay/animations/HatAnimation.h"
#include "gameplay/animations/LeaderboardWindowAnimation.h"

namespace Client::Animations {
namespace {

using engine::TaskStatus;
using engine::ui::CanvasGroup;
using engine::ui::RectTransform;
using Request = engine::AnimationRequest;

// Both animations last longer than the components' own timings (3 s against the hat's 1.3 s, 2 s
// against the gift's 0.3 s), so a task that waited for the skeleton would fail these tests.
constexpr const char* kSkeleton = R"({"bones": [{"name": "root"}],
    "animations": [{"name": "animation", "duration": 3}, {"name": "small_box_tutor", "duration": 2}]})";

// RunFor rounds to whole frames: 0.35 s gives 7 + 0.5, cut to 7, so a quotient a hair under 7 does
// not lose a frame.
class CelebrationAnimationsTest : public engine::ui::testing::UiFixture {
  protected:
    // Frames of 0.05 s up to `seconds` after the last call.
    void RunFor(float seconds) { Steps(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }

    // The view gets a child object of its own, so a test can tell hiding the skeleton from hiding
    // the component's object.
    engine::SkeletonView& MakeSkeleton(RectTransform& parent) {
        auto& view = CreateRect("Skeleton", parent, {0, 0, 100, 100})
                         .GetGameObject()
                         .AddComponent<engine::SkeletonView>();
        view.SetData(data);
        return view;
    }

    std::shared_ptr<const engine::SkeletonData> data =
        std::make_shared<engine::SkeletonData>(engine::SkeletonData::Parse(kSkeleton));
};

class HatTest : public CelebrationAnimationsTest {
  protected:
    void SetUp() override {
        RectTransform& root = CreateRect("Hat", canvasRect, {0, 0, 200, 200});
        hat = &root.GetGameObject().AddComponent<HatAnimation>();
        view = &MakeSkeleton(root);
        spine = &view->GetGameObject().AddComponent<Orvanta::UI::Skeletal::SkeletalAnimator>();
        spine->SetSkeletonObject(view);
        picture = &view->GetGameObject().AddComponent<engine::ui::Image>();
        // Starts hidden, so that the test sees ShowAsync itself switch it on; the picture sits on
        // the same object and is hidden with it.
        view->GetGameObject().SetActive(false);
        hat->SetParts(spine, picture);
    }

    HatAnimation* hat = nullptr;
    engine::SkeletonView* view = nullptr;
    Orvanta::UI::Skeletal::SkeletalAnimator* spine = nullptr;
    engine::ui::Image* picture = nullptr;
};

TEST_F(HatTest, ShowsForOnePointThreeSecondsThenHidesTheSkeleton) {
    engine::Task<> shown = hat->ShowAsync({});
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    EXPECT_EQ(view->GetAnimationState().Requests().front(),
              (Request{Request::Kind::SetAnimation, 0, "animation", false}));
    RunFor(0.3f);
    EXPECT_NEAR(picture->GetTransform().LocalScale().x, 1, 1e-3f);  // the drawn hat has popped in
    // 0.3 + 0.95 = 1.25 s, still short of 1.3 s; the 0.1 s further down crosses it.
    RunFor(0.95f);
    EXPECT_FALSE(shown.IsCompleted());
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    RunFor(0.1f);
    EXPECT_EQ(shown.Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view->Enabled());
    // The last request shows that the hide also cleared the skeleton's tracks.
    EXPECT_EQ(view->GetAnimationState().Requests().back().kind, Request::Kind::ClearTracks);
}

TEST_F(HatTest, CancelledShowLeavesTheHatWhereItWas) {
    engine::CancellationTokenSource cts;
    engine::Task<> shown = hat->ShowAsync(cts.Token());
    RunFor(0.5f);
    cts.Cancel();
    // Gives the task a frame in which to take up the cancellation.
    Step();
    EXPECT_EQ(shown.Status(), TaskStatus::Canceled);
    // Brings the total to about 1.5 s, past the point where an uncancelled show would have hidden
    // the skeleton.
    RunFor(1.0f);
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
}

class GiftTest : public CelebrationAnimationsTest {
  protected:
    void SetUp() override {
        RectTransform& root = CreateRect("Gift", canvasRect, {0, 0, 300, 300});
        // Neither the full scale of 1 nor the hidden 0.5, so reaching either one proves that a
        // tween ran.
        root.SetLocalScale({0.2f, 0.2f, 1});
        gift = &root.GetGameObject().AddComponent<GiftAnimation>();
        RectTransform& box = CreateRect("Box", root, {0, 0, 300, 300});
        group = &box.GetGameObject().AddComponent<CanvasGroup>();
        box.GetGameObject().SetActive(false);
        view = &MakeSkeleton(box);
        lid = &CreateRect("Lid", box, {0, 100, 300, 80});
        gift->SetParts({view, group, lid});
    }
    float Scale() const { return gift->GetTransform().LocalScale().x; }

    GiftAnimation* gift = nullptr;
    CanvasGroup* group = nullptr;
    engine::SkeletonView* view = nullptr;
    RectTransform* lid = nullptr;
};

TEST_F(GiftTest, AppearsOpensAndShrinksAwayOnTheirTimings) {
    engine::Task<> appear = gift->AppearAsync({});
    EXPECT_TRUE(group->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    RunFor(0.35f);
    EXPECT_FALSE(appear.IsCompleted());
    // Completes the 0.4 s of the appearance.
    RunFor(0.05f);
    EXPECT_EQ(appear.Status(), TaskStatus::Succeeded);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_FLOAT_EQ(Scale(), 1);

    // The lift is relative to where the lid stands, so its height is read before opening.
    const float lidY = lid->AnchoredPosition().y;
    engine::Task<> open = gift->OpenAsync({});
    EXPECT_EQ(view->GetAnimationState().Requests().back(),
              (Request{Request::Kind::SetAnimation, 0, "small_box_tutor", false}));
    RunFor(0.25f);
    EXPECT_FALSE(open.IsCompleted());
    RunFor(0.1f);
    EXPECT_EQ(open.Status(), TaskStatus::Succeeded);  // long before the skeleton's own 2 s
    // The whole lift is 70 units and is over after 0.3 s of the 0.35 s run.
    EXPECT_GT(lid->AnchoredPosition().y, lidY + 50);

    engine::Sequence sequence = gift->HideBoxSequence();
    EXPECT_NEAR(sequence.Duration(), 0.2f, 1e-5f);
    // Just its length was wanted; left alive, it could drive the same opacity and scale as the
    // hide below.
    sequence.Kill();
    engine::Task<> hide = gift->HideBoxAsync({});
    RunFor(0.15f);
    EXPECT_FALSE(hide.IsCompleted());
    EXPECT_TRUE(gift->GetGameObject().ActiveSelf());
    RunFor(0.05f);
    EXPECT_EQ(hide.Status(), TaskStatus::Succeeded);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    // The component's own object goes off, not just the box inside it.
    EXPECT_FALSE(gift->GetGameObject().ActiveSelf());
}

TEST_F(GiftTest, CancelledHideKeepsTheBoxShown) {
    engine::CancellationTokenSource cts;
    engine::Task<> hide = gift->HideBoxAsync(cts.Token());
    // Half of the 0.2 s hide, so the cancellation lands in the middle of the tween.
    RunFor(0.1f);
    cts.Cancel();
    Step();
    EXPECT_EQ(hide.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(gift->GetGameObject().ActiveSelf());
}

// Three lists and then two buttons take the stagger slots 0 to 4, each 0.06 s after the one
// before, in the order they are added here.
class LeaderboardAnimationTest : public CelebrationAnimationsTest {
  protected:
    void SetUp() override {
        // Linear easing makes a value in mid-tween a plain fraction of the way, which the expected
        // numbers in the tests rely on.
        engine::tween::SetDefaultEase(engine::Ease::Linear);
        animation = &canvasRect.GetGameObject().AddComponent<LeaderboardWindowAnimation>();
        animation->MoveEase = engine::Ease::Linear;
        for (int i = 0; i < 3; ++i) {
            RectTransform& rect = CreateRect("List", canvasRect, {0, 0, 800, 200});
            lists.push_back(&rect);
            animation->PlaceLeaderboardLists.push_back(
                {&rect.GetGameObject().AddComponent<CanvasGroup>(), &rect});
        }
        for (int j = 0; j < 2; ++j) {
            buttons.push_back(&CreateRect("Button", canvasRect, {0, 0, 100, 100})
                                   .GetGameObject()
                                   .AddComponent<CanvasGroup>());
            animation->Buttons.emplace_back(buttons.back());
        }
    }
    float X(int i) const { return lists[i]->AnchoredPosition().x; }
    float ButtonScale(int j) const { return buttons[j]->GetTransform().LocalScale().x; }

    LeaderboardWindowAnimation* animation = nullptr;
    std::vector<RectTransform*> lists;
    std::vector<CanvasGroup*> buttons;
};

TEST_F(LeaderboardAnimationTest, ShowStaggersTheListsThenTheButtons) {
    engine::Sequence show = animation->Show();
    // Lists at 0, 0.06 and 0.12 for 0.5 s; buttons at 0.18 and 0.24 for 0.2 s.
    EXPECT_NEAR(show.Duration(), 0.62f, 1e-4f);
    Step(0.03f);
    // 0.03 s of 0.5 s covers 6% of the 500 units, which leaves x at 470.
    EXPECT_NEAR(X(0), 500 * (1 - 0.03f / 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(X(1), 500);
    EXPECT_FLOAT_EQ(buttons[0]->Alpha(), 0);
    Step(0.06f);  // 0.09
    // List 1 has been moving for 0.03 s; list 2 waits until 0.12 s.
    EXPECT_LT(X(1), 500);
    EXPECT_FLOAT_EQ(X(2), 500);
    Step(0.12f);  // 0.21
    // Button 0 started at 0.18 s, so it is 0.03 s into its 0.2 s and has scale 0.15; button 1
    // waits until 0.24 s.
    EXPECT_NEAR(ButtonScale(0), 0.03f / 0.2f, 1e-3f);
    EXPECT_FLOAT_EQ(ButtonScale(1), 0);
    EXPECT_NEAR(buttons[0]->Alpha(), 0.3f, 1e-3f);  // the buttons fade in 0.1 s
    // 0.66 s in all, past the full 0.62 s.
    Step(0.45f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(X(i), 0);
        EXPECT_FLOAT_EQ(animation->PlaceLeaderboardLists[i].group->Alpha(), 1);
    }
    EXPECT_FLOAT_EQ(ButtonScale(1), 1);
    EXPECT_FALSE(show.IsActive());
}

TEST_F(LeaderboardAnimationTest, HideSendsTheListsOffToTheLeft) {
    engine::Sequence hide = animation->Hide();
    Step(0.3f);
    // The lists leave x 0 for -500 with the same stagger: after 0.3 s the first has gone 0.3 / 0.5
    // * 500 = 300 units, while the third, started at 0.12 s, has gone 0.18 / 0.5 * 500 = 180.
    EXPECT_NEAR(X(0), -300, 0.5f);
    EXPECT_NEAR(X(2), -180, 0.5f);
    EXPECT_NEAR(ButtonScale(0), 0.4f, 1e-3f);  // 0.12 s into its 0.2 s
    EXPECT_FLOAT_EQ(buttons[0]->Alpha(), 0);
    // 0.7 s in all, so the last list and button have finished too.
    Step(0.4f);
    EXPECT_FLOAT_EQ(X(2), -500);
    EXPECT_FLOAT_EQ(ButtonScale(1), 0);
    EXPECT_FALSE(hide.IsActive());
}

}  // namespace
}  // namespace Client::Animations
