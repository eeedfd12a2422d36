/*
 * Checks the animator on its own and under a container, using a small skeleton parsed from text.
 * The animators sit under an inactive parent, so Awake has not initialised them and each test sees
 * what the called operation does by itself. Container tests read the requests, the time scale and
 * the main sequence afterwards.
 */
#include "ui/skeletal/SkeletalAnimator.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"
#include "ui/skeletal/SkeletalAnimatorContainer.h"

namespace Orvanta::UI::Skeletal {
namespace {

using Request = engine::AnimationRequest;
using Kind = Request::Kind;

// The bone tip rests at (1, 2), the pose a reset has to restore. The animation lengths match those
// the tests write into their scripts.
constexpr const char* kHat = R"({"bones": [{"name": "root"}, {"name": "tip", "x": 1, "y": 2}],
    "skins": ["blue", "gold"],
    "animations": [{"name": "A", "duration": 2}, {"name": "B", "duration": 1}, {"name": "C", "duration": 3}]})";

class SkeletalTest : public engine::testing::AppFixture {
  protected:
    // An animator on an object that has not woken up yet (its parent is inactive).
    SkeletalAnimator& MakeAnimator(std::string name = "Hat") {
        auto& object = engine::GameObject::Create(name, parent.GetTransform());
        auto& view = object.AddComponent<engine::SkeletonView>();
        view.SetData(data);
        auto& animator = object.AddComponent<SkeletalAnimator>();
        animator.SetSkeletonObject(&view);
        // The second skin of the data, so finding it on the skeleton shows that the animator's own
        // list was used.
        animator.HasAnimationsSkins = {"gold"};
        return animator;
    }
    static SkeletalAnimatorAnimationInfo Info(const char* name, float duration, float startDelay = 0,
                                              float startOffset = 0) {
        // Fills the fields in declaration order: name and length, no loop, start delay, start
        // offset.
        return {{name, duration}, false, startDelay, startOffset};
    }

    std::shared_ptr<const engine::SkeletonData> data =
        std::make_shared<engine::SkeletonData>(engine::SkeletonData::Parse(kHat));
    // Inactive from the start, before any animator is created under it; otherwise Awake would
    // initialise them too early.
    engine::GameObject& parent = []() -> engine::GameObject& {
        auto& object = engine::GameObject::Create("Screen");
        object.SetActive(false);
        return object;
    }();
};

TEST_F(SkeletalTest, PlayingBeforeWakingUpInitialisesFirst) {
    SkeletalAnimator& animator = MakeAnimator();
    EXPECT_FALSE(animator.IsInitialized());
    animator.SetAnimation(0, "A", true);
    EXPECT_TRUE(animator.IsInitialized());
    // Comes from Initialize, as SetAnimation itself does not touch the skin.
    EXPECT_EQ(animator.GetSkeleton()->Skin(), "gold");
    EXPECT_EQ(animator.AnimationState()->GetCurrent(0)->Animation(), "A");

    animator.SetLoopAnimationState(0, false);
    EXPECT_FALSE(animator.AnimationState()->GetCurrent(0)->Loop());
    animator.SetLoopAnimationState(3, true);  // nothing plays there

    // The depth of 7 has no effect, and each of the other coordinates is divided by 100. The
    // skeleton has no bone called nose, so the second call must change nothing.
    animator.SetBoneWorldPos("tip", {250, -100, 7});
    animator.SetBoneWorldPos("nose", {1, 1, 1});
    EXPECT_FLOAT_EQ(animator.GetSkeleton()->FindBone("tip")->x, 2.5f);
    EXPECT_FLOAT_EQ(animator.GetSkeleton()->FindBone("tip")->y, -1.0f);

    animator.EndAnimations();
    EXPECT_EQ(animator.AnimationState()->GetCurrent(0), nullptr);
    // From 2.5 back to the 1 given in the skeleton data.
    EXPECT_FLOAT_EQ(animator.GetSkeleton()->FindBone("tip")->x, 1) << "back in the setup pose";
}

TEST_F(SkeletalTest, LaterAnimationsQueueAtTheirStartDelayOrThePreviousLength) {
    SkeletalAnimator& animator = MakeAnimator();
    auto& container = engine::GameObject::Create("Container").AddComponent<SkeletalAnimatorContainer>();
    // B has no start delay and takes A's length of 2; C has 0.5, which wins over B's length of 1.
    container.SkeletalAnimatorTracksInfos = {
        {&animator, {{1, {Info("A", 2), Info("B", 1), Info("C", 3, /*startDelay*/ 0.5f)}}}}};
    container.DefaultStartContainerAnimation();
    EXPECT_EQ(animator.AnimationState()->Requests(),
              (std::vector<Request>{{Kind::SetAnimation, 1, "A", false, 0},
                                    {Kind::AddAnimation, 1, "B", false, 2},
                                    {Kind::AddAnimation, 1, "C", false, 0.5f}}));
}

TEST_F(SkeletalTest, AStartOffsetKeepsTheAnimatorPausedForItsLength) {
    // Each round builds a new animator and container, so the paused state of the first cannot leak
    // into the second.
    for (float offset : {1.5f, 0.0f}) {
        SkeletalAnimator& animator = MakeAnimator();
        auto& container = engine::GameObject::Create("Container").AddComponent<SkeletalAnimatorContainer>();
        container.SkeletalAnimatorTracksInfos = {{&animator, {{0, {Info("A", 2, 0, offset)}}}}};
        container.DefaultStartContainerAnimation();
        if (offset == 0) {
            // Read without a step in between, so a 0 offset must not pause even for a moment.
            EXPECT_FLOAT_EQ(animator.AnimationState()->TimeScale(), 1);
            continue;
        }
        EXPECT_FLOAT_EQ(animator.AnimationState()->TimeScale(), 0);
        // The 1.5 seconds must end after the 85th step and no later than the 93rd; the margin
        // avoids depending on the exact step.
        Steps(85);
        EXPECT_FLOAT_EQ(animator.AnimationState()->TimeScale(), 0);
        Steps(8);
        EXPECT_FLOAT_EQ(animator.AnimationState()->TimeScale(), 1);
    }
}

TEST_F(SkeletalTest, PlayTrackOutOfRangeLeavesTheRunningSequenceAlive) {
    SkeletalAnimator& first = MakeAnimator("First");
    SkeletalAnimator& second = MakeAnimator("Second");
    auto& container = engine::GameObject::Create("Container").AddComponent<SkeletalAnimatorContainer>();
    container.SkeletalAnimatorTracksInfos = {{&first, {{0, {Info("A", 2, 0, 1)}}}},
                                             {&second, {{0, {Info("B", 1)}}}}};
    container.PlayTrack(1);
    // Null means not initialised: neither PlayTrack nor Awake has reached the first animator.
    EXPECT_EQ(first.AnimationState(), nullptr) << "only the second entry started";
    // A second handle to the same sequence, kept to tell whether the container has swapped its
    // own.
    engine::Sequence running = container.MainSequence();
    // With two entries, 2 is the first position past the end.
    for (int outOfRange : {-1, 2}) {
        container.PlayTrack(outOfRange);
        EXPECT_TRUE(container.MainSequence() == running);
        EXPECT_TRUE(running.IsActive());
    }
    container.StartOneAnimatorAnimation(first);
    // The old handle still names the killed sequence, while the container already holds a new one.
    EXPECT_FALSE(running.IsActive()) << "a new start kills the old sequence";
    EXPECT_EQ(first.AnimationState()->GetCurrent(0)->Animation(), "A");
}

TEST_F(SkeletalTest, PreparingReadsTheNamesOrReportsAMissingSkeleton) {
    SkeletalAnimator& animator = MakeAnimator();
    animator.PrepareSkeletonObjectInfo();
    EXPECT_EQ(animator.HasAnimationsReferenceAssets, (std::vector<std::string>{"A", "B", "C"}));
    // The list held just gold before; it now has both names in the order of the data.
    EXPECT_EQ(animator.HasAnimationsSkins, (std::vector<std::string>{"blue", "gold"}));
    EXPECT_FALSE(animator.SkeletonObject()->PremultipliedAlpha());

    // Has to exist before the call below, whose error it captures.
    engine::ScopedLogCapture log;
    engine::GameObject::Create("Empty").AddComponent<SkeletalAnimator>().PrepareSkeletonObjectInfo();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the skeleton object is missing"));
}

}  // namespace
}  // namespace Orvanta::UI::Skeletal
