/*
 * Plays scripts and posted events through the input step and checks what Input reports frame by
 * frame. The fixture installs a ScriptedInput as the source; a test appends steps to it, then each
 * Step call runs a frame that consumes one scripted step. Expected values therefore depend on
 * counting steps, and a frame after the script's end shows what is cleared and what persists.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/AppFixture.h"

namespace engine {
namespace {

class InputTest : public testing::AppFixture {
  protected:
    // SetSource acts on the current App, so this relies on the base fixture, constructed first,
    // having one in place.
    InputTest() : script(std::make_shared<ScriptedInput>()) { Input::SetSource(script); }

    // Shared with the input state, so a test can go on adding steps after the source is installed.
    std::shared_ptr<ScriptedInput> script;
};

TEST_F(InputTest, TouchGoesThroughItsPhasesOneFrameEach) {
    // Four steps, one for each expected frame. The wait gives the Stationary frame, and the
    // release lifts at the last position, so its delta is zero.
    script->Press({10, 20}).Wait().MoveTo({15, 30}).Release();
    struct Expected {
        TouchPhase phase;
        Vector2 position;
        Vector2 delta;
    };
    const Expected frames[] = {{TouchPhase::Began, {10, 20}, {0, 0}},
                               {TouchPhase::Stationary, {10, 20}, {0, 0}},
                               {TouchPhase::Moved, {15, 30}, {5, 10}},
                               {TouchPhase::Ended, {15, 30}, {0, 0}}};
    for (const Expected& expected : frames) {
        Step();
        // Asserted, not just expected, because GetTouch would throw on an empty list.
        ASSERT_EQ(Input::TouchCount(), 1);
        Touch touch = Input::GetTouch(0);
        EXPECT_EQ(touch.phase, expected.phase);
        EXPECT_EQ(touch.position, expected.position);
        EXPECT_EQ(touch.deltaPosition, expected.delta);
    }
    // The script has run out; this frame only drops the ended touch.
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), ArgumentError);
}

TEST_F(InputTest, PrimaryPointerReportsPressAndReleaseOnTheirFrames) {
    script->Tap({100, 200});
    Step();
    EXPECT_TRUE(Input::PrimaryPointerPressedThisFrame());
    EXPECT_FALSE(Input::PrimaryPointerReleasedThisFrame());
    EXPECT_TRUE(Input::PrimaryPointerIsDown());
    Step();
    EXPECT_FALSE(Input::PrimaryPointerPressedThisFrame());
    EXPECT_TRUE(Input::PrimaryPointerReleasedThisFrame());
    Step();
    EXPECT_FALSE(Input::PrimaryPointerReleasedThisFrame());
    EXPECT_FALSE(Input::PrimaryPointerIsDown());
    EXPECT_EQ(Input::PrimaryPointerPosition(), Vector2(100, 200));  // where it was last seen
}

// A tap aimed when played presses where its aim says on that frame, and releases there on the next.
TEST_F(InputTest, ATapAimedWhenPlayedGoesWhereItsAimSaysThen) {
    Vector2 target(5, 5);
    // The aim reads target by reference when the press is polled, so it gives (40, 60) and not (5,
    // 5).
    script->TapWhere([&] { return target; });
    target = Vector2(40, 60);  // moved after the tap was asked for
    Step();
    EXPECT_TRUE(Input::PrimaryPointerPressedThisFrame());
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(40, 60));
    target = Vector2(90, 90);  // a release lifts where the press went down
    Step();
    EXPECT_TRUE(Input::PrimaryPointerReleasedThisFrame());
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(40, 60));
    EXPECT_TRUE(script->Finished());
}

TEST_F(InputTest, PressAndReleasePostedTogetherSpanTwoFrames) {
    // Posted events bypass the script and are all queued before the first frame. The release would
    // be finger 0's second change in that frame, so it waits and the text waits behind it.
    Input::Post(InputEvent::FingerDown(0, {1, 1}));
    Input::Post(InputEvent::FingerUp(0, {3, 1}));
    Input::Post(InputEvent::Text("a"));
    Step();
    EXPECT_TRUE(Input::PrimaryPointerPressedThisFrame());
    EXPECT_EQ(Input::InputString(), "");  // waits behind the release
    Step();
    EXPECT_TRUE(Input::PrimaryPointerReleasedThisFrame());
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(3, 1));
    EXPECT_EQ(Input::InputString(), "a");
}

TEST_F(InputTest, CancelledTouchEndsWithoutARelease) {
    script->Press({5, 5}).Cancel();
    Steps(2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // For the primary pointer a cancel counts as a release; only the touch's phase tells the two
    // apart.
    EXPECT_TRUE(Input::PrimaryPointerReleasedThisFrame());
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, FingersAreListedInTheOrderTheyWentDown) {
    // The ids run against the order of pressing, so a list sorted by id would fail here.
    script->Press({1, 1}, 7).Press({2, 2}, 3).Release(7);
    Steps(2);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
    EXPECT_FALSE(Input::PrimaryPointerPressedThisFrame());  // the second finger is not the primary pointer
    // Frame 3 reports finger 7 as ended and frame 4 drops it, leaving finger 3 as the primary
    // pointer.
    Steps(2);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::PrimaryPointerPosition(), Vector2(2, 2));
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredUntilItLifts) {
    Input::SetMultiTouchEnabled(false);
    // One step per call: frames 2 and 3 belong to the ignored finger 1, frame 4 lifts finger 0,
    // frame 5 lifts finger 1 unseen, and frame 6 presses it again as a reported touch.
    script->Press({1, 1}, 0).Press({2, 2}, 1).MoveTo({3, 3}, 1).Release(0).Release(1).Press({4, 4}, 1);
    Steps(4);
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    Steps(2);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
}

TEST_F(InputTest, EscapeIsReleasedOnTheFrameAfterItsPress) {
    script->PressKey(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    // Held is already false on the frame that reports the key up.
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
    // Two calls make two steps, so the texts arrive in separate frames and are not joined. The
    // non-ASCII bytes must come through unchanged.
    script->Type("Ab\xC3\xA9").Type("\b");
    Step();
    EXPECT_EQ(Input::InputString(), "Ab\xC3\xA9");
    Step();
    EXPECT_EQ(Input::InputString(), "\b");
    Step();
    EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputTest, DragMovesInEqualStepsAndReleasesAtTheEnd) {
    script->Drag({0, 0}, {0, 90}, 3);
    // A press, three moves and a release.
    EXPECT_EQ(script->PendingSteps(), 5);
    Step();
    // The moves land at 1/3, 2/3 and 3/3 of 90, each 30 further on.
    for (float y : {30.0f, 60.0f, 90.0f}) {
        Step();
        EXPECT_EQ(Input::GetTouch(0).position, Vector2(0, y));
        EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 30));
    }
    Step();
    EXPECT_TRUE(Input::PrimaryPointerReleasedThisFrame());
    EXPECT_TRUE(script->Finished());
    EXPECT_THROW(script->Drag({0, 0}, {1, 1}, 0), ArgumentError);
}

}  // namespace
}  // namespace engine
