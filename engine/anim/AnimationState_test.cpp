/*
 * Plays tracks of named animations from one small JSON asset and checks what comes out: which
 * entry is current, how far its time has gone and which events were raised in which order. The
 * first fixture moves an animation state by hand in fixed steps and gathers its start, complete
 * and end events as text in one list, so a whole history can be compared at once. Plain tests
 * cover the skeleton and its data without any state. The last fixture lets application frames
 * drive the component that joins them.
 */
#include "engine/anim/AnimationState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/json/JsonError.h"
#include "engine/object/GameObject.h"
#include "engine/testing/AppFixture.h"

namespace engine {
namespace {

// The durations are whole multiples of the quarter-second step, so completions fall exactly on an
// update. The hint bone has a position other than zero, so that a reset to the setup pose can be
// told from a cleared bone.
constexpr const char* kConfetti = R"({
  "bones": [{"name": "root"}, {"name": "hint", "x": 12, "y": -4}],
  "slots": [{"name": "box", "bone": "root", "attachment": "box_closed"}],
  "skins": ["default", "gold"],
  "animations": [{"name": "Firework_1", "duration": 2.0}, {"name": "loop", "duration": 0.5},
                 {"name": "small_box_tutor", "duration": 1.0}]
})";

// A quarter has an exact binary form, so adding it up gives exact sums: eight steps make precisely
// 2.0 and no test misses a boundary by rounding.
constexpr float kQuarter = 0.25f;

class AnimationStateTest : public ::testing::Test {
  protected:
    // The handlers hold this and append to events, which is ready by then because members are
    // initialized before the constructor's body runs.
    AnimationStateTest() {
        state.Started().Add([this](TrackEntry& e) { events.push_back("start " + e.Animation()); });
        state.Completed().Add([this](TrackEntry& e) { events.push_back("complete " + e.Animation()); });
        state.Ended().Add([this](TrackEntry& e) { events.push_back("end " + e.Animation()); });
    }
    // Makes one update for each quarter begun: Run(0.75f) updates at t = 0, 0.25 and 0.5, three
    // times in all. A length between steps is rounded up, so 0.3 would advance 0.5 seconds.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kQuarter)
            state.Update(kQuarter);
    }

    std::shared_ptr<const SkeletonData> data = std::make_shared<SkeletonData>(SkeletonData::Parse(kConfetti));
    // Built from data, so it must stay declared after it.
    AnimationState state{data};
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// Seven updates reach 1.75, short of the 2 seconds, and the eighth completes the entry. Another
// second takes the track time to 3 while the animation time stays at 2. No end event comes,
// because a finished entry stays on its track until something replaces or clears it.
TEST_F(AnimationStateTest, ATrackCompletesAfterItsAnimationsDuration) {
    TrackEntryPtr entry = state.SetAnimation(0, "Firework_1", false);
    Run(1.75f);
    EXPECT_FALSE(entry->IsComplete());
    Run(kQuarter);
    EXPECT_TRUE(entry->IsComplete());
    Run(1);
    EXPECT_EQ(events, (Events{"start Firework_1", "complete Firework_1"}));
    EXPECT_FLOAT_EQ(entry->TrackTime(), 3);
    EXPECT_FLOAT_EQ(entry->AnimationTime(), 2);
}

// Five updates pass the 0.5 second duration at 0.5 and at 1.0, hence two completions; the
// animation time left over is 1.25 - 2 * 0.5 = 0.25.
TEST_F(AnimationStateTest, ALoopingTrackCompletesEveryLoop) {
    TrackEntryPtr entry = state.SetAnimation(0, "loop", true);
    Run(1.25f);
    EXPECT_EQ(events, (Events{"start loop", "complete loop", "complete loop"}));
    EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.25f);
}

// A delay counts from the start of the entry before it, not from its completion. The loop starts
// at 1.0 and Firework_1 at 1.0 + 0.5 = 1.5, so the checks look just before and at those times.
TEST_F(AnimationStateTest, QueuedAnimationsFollowAfterTheirDelay) {
    state.SetAnimation(0, "small_box_tutor", false);
    TrackEntryPtr next = state.AddAnimation(0, "loop", true, 1);
    TrackEntryPtr last = state.AddAnimation(0, "Firework_1", false, 0.5f);
    Run(0.75f);
    EXPECT_EQ(state.GetCurrent(0)->Animation(), "small_box_tutor");
    Run(kQuarter);
    EXPECT_EQ(state.GetCurrent(0), next);
    Run(0.5f);
    EXPECT_EQ(state.GetCurrent(0), last);
    // Where a completion and a hand-over fall on the same update, the old entry completes first,
    // then ends, and only then does the next one start.
    EXPECT_EQ(events, (Events{"start small_box_tutor", "complete small_box_tutor", "end small_box_tutor",
                              "start loop", "complete loop", "end loop", "start Firework_1"}));
}

TEST_F(AnimationStateTest, AddingToAnEmptyTrackWaitsForTheDelay) {
    TrackEntryPtr entry = state.AddAnimation(1, "loop", false, 0.5f);
    EXPECT_TRUE(entry->IsWaiting());
    Run(kQuarter);
    EXPECT_TRUE(events.empty());
    Run(kQuarter);
    EXPECT_EQ(events, (Events{"start loop"}));
    // The count is the highest track index used plus one, so track 0 is counted although nothing
    // was put on it.
    EXPECT_EQ(state.TrackCount(), 2);
}

TEST_F(AnimationStateTest, TimeScalesSlowOrStopTime) {
    TrackEntryPtr entry = state.SetAnimation(0, "Firework_1", false);
    state.SetTimeScale(0);
    Run(1);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0);
    state.SetTimeScale(1);
    entry->SetTimeScale(2);
    Run(0.5f);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 1);
}

// An empty animation takes the track like any other entry: it ends the loop and raises its own
// start and end. Clearing then ends the remaining entries in track order, 0 before 2.
TEST_F(AnimationStateTest, EmptyAnimationsAndClearingEndTheTracks) {
    state.SetAnimation(0, "loop", true);
    state.SetAnimation(2, "Firework_1", false);
    TrackEntryPtr empty = state.SetEmptyAnimation(0, 0);
    empty->SetTrackTime(0);
    EXPECT_TRUE(empty->IsEmptyAnimation());
    Skeleton skeleton(data);
    EXPECT_TRUE(state.Apply(skeleton));
    // Track 0 holds the empty animation and so adds nothing to the pose; track 2 is listed at time
    // 0 because no update has run.
    EXPECT_EQ(skeleton.Applied(), (std::vector<Skeleton::AppliedAnimation>{{2, "Firework_1", 0}}));
    state.ClearTracks();
    EXPECT_EQ(state.GetCurrent(2), nullptr);
    EXPECT_FALSE(state.Apply(skeleton));
    EXPECT_EQ(events, (Events{"start loop", "start Firework_1", "end loop", "start <empty>", "end <empty>",
                              "end Firework_1"}));
    using Kind = AnimationRequest::Kind;
    // The state logs the calls that change its tracks, in call order; setting a track time and
    // applying leave no entry. Clearing all tracks is logged with track -1.
    EXPECT_EQ(state.Requests(), (std::vector<AnimationRequest>{{Kind::SetAnimation, 0, "loop", true},
                                                               {Kind::SetAnimation, 2, "Firework_1", false},
                                                               {Kind::SetEmptyAnimation, 0, "", false, 0},
                                                               {Kind::ClearTracks, -1, ""}}));
}

// At 0.5 the loop completes and the queued entry falls due in the same update. The handler clears
// the tracks in between, so the update must not go on to start Firework_1 or use the entry it was
// handling.
TEST_F(AnimationStateTest, HandlersMayClearTheTracksDuringAnUpdate) {
    state.Completed().Add([this](TrackEntry&) { state.ClearTracks(); });
    state.SetAnimation(0, "loop", false);
    state.AddAnimation(0, "Firework_1", false, 0.5f);
    Run(0.5f);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(events.back(), "end loop");
}

// A bad name or a negative track is refused by the call itself, before any update.
TEST_F(AnimationStateTest, UnknownAnimationsAreRefused) {
    EXPECT_THROW(state.SetAnimation(0, "missing", false), ArgumentError);
    EXPECT_THROW(state.SetAnimation(-1, "loop", false), ArgumentError);
}

TEST(SkeletonTest, SkinsSetupPoseAndBones) {
    auto data = std::make_shared<SkeletonData>(SkeletonData::Parse(kConfetti));
    Skeleton skeleton(data);
    // No skin is chosen at the start, even though the data lists one called default.
    EXPECT_EQ(skeleton.Skin(), "");
    skeleton.SetSkin("gold");
    EXPECT_EQ(skeleton.Skin(), "gold");
    EXPECT_THROW(skeleton.SetSkin("silver"), ArgumentError);

    Skeleton::Bone* hint = skeleton.FindBone("hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_FLOAT_EQ(hint->x, 12);
    hint->x = 0.5f;
    skeleton.FindSlot("box")->attachment = "box_open";
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.FindSlot("box")->attachment, "box_closed");
    // Resetting the slots alone keeps the moved bone; only the full reset brings x back to 12.
    EXPECT_FLOAT_EQ(skeleton.FindBone("hint")->x, 0.5f);
    skeleton.SetToSetupPose();
    // The bone is looked up again because the full reset rebuilds the bone list, which leaves the
    // pointer in hint dangling.
    EXPECT_FLOAT_EQ(skeleton.FindBone("hint")->x, 12);
    EXPECT_EQ(skeleton.FindBone("tail"), nullptr);
}

TEST(SkeletonDataTest, ReadsNamesAndDurationsFromAFile) {
    io::testing::TempFolder folder;
    auto path = folder.Path() / "confetti.json";
    io::WriteAllText(path, kConfetti);
    SkeletonData data = SkeletonData::Load(path);
    ASSERT_EQ(data.Animations().size(), 3u);
    EXPECT_EQ(data.Animations()[0].name, "Firework_1");
    EXPECT_FLOAT_EQ(data.FindAnimation("loop")->duration, 0.5f);
    EXPECT_EQ(data.Skins(), (std::vector<std::string>{"default", "gold"}));

    // The text is valid JSON with a value out of range, so this reaches the check made after
    // parsing, and the error must still carry the file's name.
    io::WriteAllText(path, R"({"animations": [{"name": "x", "duration": -1}]})");
    try {
        SkeletonData::Load(path);
        // Reached only if Load returns without throwing.
        FAIL() << "a negative duration is refused";
    } catch (const json::JsonError& error) {
        EXPECT_NE(std::string(error.what()).find("confetti.json"), std::string::npos);
    }
    // Here a field has the wrong type, which is also reported as a JsonError.
    EXPECT_THROW(SkeletonData::Parse("{\"animations\": 3}"), json::JsonError);
}

// The view takes its time from the frame loop, so these tests need a running application rather
// than direct updates.
class SkeletonViewTest : public testing::AppFixture {};

TEST_F(SkeletonViewTest, UpdatesItsStateEveryFrameUnlessFrozen) {
    GameObject& object = GameObject::Create("confetti");
    auto& view = object.AddComponent<SkeletonView>();
    view.SetData(std::make_shared<SkeletonData>(SkeletonData::Parse(kConfetti)));
    TrackEntryPtr entry = view.GetAnimationState().SetAnimation(0, "Firework_1", false);
    // Two frames of 0.25 seconds put the track at 0.5; the two frames after freezing must leave it
    // there.
    Steps(2, kQuarter);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.5f);
    EXPECT_EQ(view.GetSkeleton().Applied().at(0).animation, "Firework_1");
    view.SetFreeze(true);
    Steps(2, kQuarter);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.5f);

    // A view that was never given data has no skeleton to hand out, so asking for one throws.
    auto blank = GameObject::CreateTemplate("template");
    blank->AddComponent<SkeletonView>();
    EXPECT_THROW(blank->GetComponent<SkeletonView>()->GetSkeleton(), InvalidOperationError);
}

}  // namespace
}  // namespace engine
