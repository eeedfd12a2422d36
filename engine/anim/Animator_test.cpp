/*
 * Runs an animator on a real object, frame by frame, against a small switch controller, and checks
 * when states change, how their time counts and what is logged for unknown names.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/testing/AppFixture.h"

namespace engine {
namespace {

// The on/off switch of a toggle: a state per value and a transition into each when its parameter is set.
AnimatorControllerPtr SwitchController() {
    // States and parameters are looked up separately, so they may share names. The state idle
    // comes first and is thus the default; switch-off can be entered by transition only from
    // switch-on.
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("idle")
        .AddState("switch-on")
        .AddState("switch-off")
        .AddBool("switch-on")
        .AddBool("switch-off")
        .AddTransitionFromAnyState("switch-on", "switch-on")
        .AddTransition("switch-on", "switch-off", "switch-off");
    return controller;
}

class AnimatorTest : public testing::AppFixture {
  protected:
    void SetUp() override { animator.SetController(SwitchController()); }

    // The animator lives on this object, so toggle must be declared first.
    GameObject& toggle = GameObject::Create("toggle");
    Animator& animator = toggle.AddComponent<Animator>();
};

TEST_F(AnimatorTest, ABoolParameterTakesTheStateMachineToTheNextStateAtTheNextFrame) {
    EXPECT_EQ(animator.CurrentState(), "idle");
    animator.SetBool("switch-on", true);
    EXPECT_TRUE(animator.GetBool("switch-on"));
    EXPECT_EQ(animator.CurrentState(), "idle");
    Step();
    EXPECT_EQ(animator.CurrentState(), "switch-on");
    Steps(3);
    // The frame that entered the state left its time at 0, so only the three later frames count.
    EXPECT_NEAR(animator.StateTime(), 3 * kFrame, 1e-6f);

    // Both parameters are now true. The any-state transition is skipped while switch-on is
    // current, so the second one fires; a frame later the first applies again and leads back.
    animator.SetBool("switch-off", true);
    Step();
    EXPECT_TRUE(animator.IsInState("switch-off"));
    Step();
    EXPECT_TRUE(animator.IsInState("switch-on")) << "switch-on is still true and leads there from any state";
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtOnce) {
    animator.Play("switch-off");
    EXPECT_EQ(animator.CurrentState(), "switch-off");
    EXPECT_EQ(animator.StateTime(), 0);
}

TEST_F(AnimatorTest, UnknownNamesAreWarnedAboutAndIgnored) {
    ScopedLogCapture capture;
    animator.SetBool("missing", true);
    animator.Play("nowhere");
    EXPECT_FALSE(animator.GetBool("missing"));
    EXPECT_EQ(animator.CurrentState(), "idle");
    // Only SetBool and Play warn; GetBool answers false for an unknown name without logging.
    EXPECT_EQ(capture->Count(LogLevel::Warning), 2u);

    AnimatorController controller;
    controller.AddState("a").AddBool("p");
    EXPECT_THROW(controller.AddTransition("a", "b", "p"), ArgumentError);
    EXPECT_THROW(controller.AddState("a"), ArgumentError);
}

}  // namespace
}  // namespace engine
