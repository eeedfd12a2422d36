/*
 * Builds sequences out of small tweens, intervals and callbacks, steps the app fixture through
 * frames of known length, and checks which values and callbacks each frame leaves behind. The
 * tweens write local floats, and the callbacks append to one shared list, so a single comparison
 * covers order, count and frame. A step of a given length moves a sequence on by that many
 * seconds, so the frame expected for a callback is its start time divided by the frame length.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/object/Lifetime.h"
#include "engine/testing/AppFixture.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Frames of an eighth of a second add up exactly in floats, so times below are exact.
constexpr float kEighth = 0.125f;

// A linear tween of a test value to `end` over `duration`.
Tween Linear(float& value, float end, float duration) {
    // The getter and setter hold the float by reference, so it must outlive every step that runs
    // the tween. Linear ease makes the value follow elapsed time, so halfway through it is halfway
    // to `end`.
    return tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
}

class SequenceTest : public testing::AppFixture {
  protected:
    // A callback that records its name and the frame it ran in.
    std::function<void()> Record(std::string name) {
        // The frame is read when the callback runs, not when Record is called. The lambda holds
        // the fixture, which outlives the steps of its test.
        return [this, name] { calls.emplace_back(name, Time::FrameCount()); };
    }

    // Name and frame of each callback, in the order they ran.
    std::vector<std::pair<std::string, int>> calls;
};

using Calls = std::vector<std::pair<std::string, int>>;

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksRunAtTheirTimes) {
    float a = 0, b = 0, c = 0;
    Sequence sequence = Sequence::Create();
    // Append places an item at the current end, Join at the start of the item added last, and
    // Insert at a given time. Inserting at 0.25 lies inside the timeline, so it does not move the
    // end, and "end" still lands at 1.
    sequence
        .Append(Linear(a, 1, 0.5f))               // 0 .. 0.5
        .Join(Linear(b, 1, 0.25f))                // 0 .. 0.25, with a
        .AppendCallback(Record("after a"))        // 0.5
        .AppendInterval(0.25f)                    // 0.5 .. 0.75
        .Append(Linear(c, 1, 0.25f))              // 0.75 .. 1
        .InsertCallback(0.25f, Record("insert"))  // 0.25
        .AppendCallback(Record("end"))            // 1
        .OnStart(Record("start"))
        .OnComplete(Record("complete"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);

    Step(kEighth);  // frame 1: the sequence made before it starts here, at 0.125
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Steps(4, kEighth);  // frame 5: 0.625, inside the interval
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FLOAT_EQ(c, 0);
    Step(kEighth);  // frame 6: 0.75, c starts
    Step(kEighth);  // frame 7: 0.875
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_TRUE(sequence.IsActive());
    Step(kEighth);  // frame 8: 1.0, the end
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(sequence.IsComplete());
    // With eighths of a second, 0.25 falls in frame 2, 0.5 in frame 4 and 1.0 in frame 8. The
    // sequence's own complete callback comes after the last step placed at the same time.
    EXPECT_EQ(calls, (Calls{{"start", 1}, {"insert", 2}, {"after a", 4}, {"end", 8}, {"complete", 8}}));
}

TEST_F(SequenceTest, ALargeFrameRunsEveryStepInOrder) {
    float a = 0, b = 0;
    Sequence sequence = Sequence::Create();
    // The second tween reads its start from `a` but writes `b`. That makes the moment of the read
    // visible: it must come after the first tween has set `a` to 1. The callback stores 0 in place
    // of a frame number.
    sequence.Append(Linear(a, 1, 0.25f))
        .AppendCallback([&] { calls.emplace_back("a=" + std::to_string(a) + " b=" + std::to_string(b), 0); })
        .Append(tween::To<float>([&] { return a; }, [&](float v) { b = v; }, 3, 0.25f))
        .OnComplete(Record("complete"));
    // One frame of 2 seconds passes the whole half second of the timeline at once.
    Step(2);
    // The callback saw the first tween ended and the second not begun; the second read its start from the
    // first.
    EXPECT_EQ(calls, (Calls{{"a=1.000000 b=0.000000", 0}, {"complete", 1}}));
    EXPECT_FLOAT_EQ(b, 3);
}

TEST_F(SequenceTest, DurationCountsDelaysJoinsAndNestedSequences) {
    float x = 0;
    struct Case {
        const char* name;
        std::function<Sequence(float&)> build;
        float duration;
    };
    std::vector<Case> cases = {
        {"scale in, ring joined with a longer fade, delayed scale out",
         [](float& v) {
             // The first two tweens end at 0.7, but the joined one starts at 0.2 and ends at 1.0.
             // The last therefore goes to 1.0, and its delay of 1 and length of 0.5 give 2.5.
             return Sequence::Create()
                 .Append(Linear(v, 1, 0.2f))
                 .Append(Linear(v, 1.5f, 0.5f))
                 .Join(Linear(v, 0, 0.8f))
                 .Append(Linear(v, 0, 0.5f).SetDelay(1));
         },
         2.5f},
        {"fade in, delayed fade out",
         [](float& v) {
             return Sequence::Create().Append(Linear(v, 1, 0.3f)).Append(Linear(v, 0, 0.3f).SetDelay(2.3f));
         },
         2.9f},
        {"interval then staggered inserts of nested jumps",
         [](float& v) {
             // The inserts start at 0, 0.15 and 0.3 and last 0.45 each, so the last ends at 0.75.
             // The interval of 0.2 is overlapped, not added.
             Sequence s = Sequence::Create().AppendInterval(0.2f);
             for (int k = 0; k < 3; ++k)
                 s.Insert(0.15f * k, Sequence::Create()
                                         .Append(Linear(v, 1, 0.15f))
                                         .Append(Linear(v, -1, 0.15f))
                                         .Append(Linear(v, 0, 0.15f)));
             return s;
         },
         0.75f},
        {"nested sequence with its own loops",
         [](float& v) {
             // The delay counts once and the loops three times: 0.25 + 0.25 + 3 * 0.5 = 2.
             return Sequence::Create()
                 .Append(Linear(v, 1, 0.25f))
                 .Append(Sequence::Create().Append(Linear(v, 0, 0.5f)).SetLoops(3).SetDelay(0.25f));
         },
         2.0f},
        {"empty", [](float&) { return Sequence::Create(); }, 0.0f},
    };
    // Lengths such as 0.2 and 0.3 have no exact float, so the sums are compared with a tolerance.
    for (const Case& c : cases)
        EXPECT_NEAR(c.build(x).Duration(), c.duration, 1e-5f) << c.name;
}

TEST_F(SequenceTest, NestedSequencesRunTheirOwnCallbacksWhenReached) {
    float window = 0, shadow = 0;
    Sequence show = Sequence::Create();
    show.Append(Linear(window, 1, 0.25f)).OnStart(Record("show starts")).OnComplete(Record("show ends"));
    Sequence open = Sequence::Create();
    // `show` runs from 0.25 to 0.5, and the shadow joins at its start and runs to 0.75. "opened"
    // is appended after the longer of the two, which is frame 6, not frame 4 where `show` ends.
    open.AppendInterval(0.25f).Append(show).Join(Linear(shadow, 0.8f, 0.5f)).AppendCallback(Record("opened"));
    Steps(6, kEighth);
    EXPECT_EQ(calls, (Calls{{"show starts", 2}, {"show ends", 4}, {"opened", 6}}));
    EXPECT_FLOAT_EQ(window, 1);
    EXPECT_FLOAT_EQ(shadow, 0.8f);
}

TEST_F(SequenceTest, EmptyAndZeroLengthStepsCompleteInTheirFrame) {
    float shadow = 0;
    Sequence empty = Sequence::Create().OnComplete(Record("empty"));
    // A tween of no length must still apply its end value, and the callback behind it shares its
    // start time of 0, so both are done in the first frame.
    Sequence fast = Sequence::Create().Append(Linear(shadow, 0.8f, 0)).AppendCallback(Record("fast"));
    Step();
    EXPECT_EQ(calls, (Calls{{"empty", 1}, {"fast", 1}}));
    EXPECT_FLOAT_EQ(shadow, 0.8f);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(fast.IsActive());
}

TEST_F(SequenceTest, RestartingLoopsReplayStepsFromTheirStartValues) {
    float alpha = 1;
    Sequence sequence = Sequence::Create();
    sequence.AppendInterval(0.25f)
        .Append(Linear(alpha, 0, 0.25f))
        .AppendCallback(Record("loop end"))
        .SetLoops(2);
    Steps(3, kEighth);  // 0.375: halfway through the first fade
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    Step(kEighth);  // 0.5: the first loop ends and the second, beginning, rewinds the fade to its start
    EXPECT_FLOAT_EQ(alpha, 1);
    // 0.875 in total is 0.375 into the second loop, the same place as the first check, so the fade
    // must again have started from 1.
    Steps(3, kEighth);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    // No loop follows this one, so nothing rewinds the fade and it keeps its end value.
    Step(kEighth);
    EXPECT_FLOAT_EQ(alpha, 0);
    EXPECT_EQ(calls, (Calls{{"loop end", 4}, {"loop end", 8}}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayBackwardsWithoutCallbacks) {
    float x = 0;
    Sequence sequence = Sequence::Create();
    // Each pass takes four frames: forwards to frame 4, back to frame 8, forwards to frame 12. The
    // callback sits at the turning point and must stay silent on the way back, which leaves frames
    // 4 and 12.
    sequence.Append(Linear(x, 1, 0.5f)).AppendCallback(Record("forward end")).SetLoops(3, LoopType::Yoyo);
    Steps(5, kEighth);  // second loop, going back: 0.625 -> 0.75 of the way back
    EXPECT_FLOAT_EQ(x, 0.75f);
    Steps(3, kEighth);  // 1.0: back at the start
    EXPECT_FLOAT_EQ(x, 0);
    Steps(4, kEighth);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_EQ(calls, (Calls{{"forward end", 4}, {"forward end", 12}}));
}

// What Complete and Kill leave behind when a sequence is stopped a quarter of the way.
struct StopCase {
    // Also the suffix of the generated test name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    bool complete;
    // The values the two tweens must hold right after the stop.
    float first, second;
    Calls calls;
};

class SequenceStopTest : public SequenceTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(SequenceStopTest, CompleteJumpsToTheEndWhileKillLeavesThingsWhereTheyStand) {
    const StopCase& c = GetParam();
    float first = 0, second = 0;
    Sequence sequence = Sequence::Create();
    sequence.Append(Linear(first, 1, 1))
        .AppendCallback(Record("callback"))
        .Append(Linear(second, 1, 1))
        .OnComplete(Record("complete"))
        .OnKill(Record("kill"));
    // A quarter of a second into the first tween: `first` is 0.25, and `second`, which starts at
    // 1, has not begun.
    Steps(2, kEighth);
    sequence.Kill(c.complete);
    EXPECT_FLOAT_EQ(first, c.first);
    EXPECT_FLOAT_EQ(second, c.second);
    EXPECT_EQ(calls, c.calls);
    EXPECT_FALSE(sequence.IsActive());
    // Two and a half seconds, longer than the whole timeline of 2, so a sequence still running
    // would reach its remaining callbacks.
    Steps(20, kEighth);
    EXPECT_EQ(calls, c.calls) << "an ended sequence does nothing more";
}

// Completing runs the skipped callback, then complete, then kill, still in frame 2 because no
// frame passes in between. A plain kill runs the kill callback alone.
INSTANTIATE_TEST_SUITE_P(
    Stops, SequenceStopTest,
    ::testing::Values(StopCase{"Complete", true, 1, 1, {{"callback", 2}, {"complete", 2}, {"kill", 2}}},
                      StopCase{"Kill", false, 0.25f, 0, {{"kill", 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, CompleteFromOneOfItsCallbacksFinishesAfterTheCallback) {
    float x = 0;
    Sequence sequence = Sequence::Create();
    // The lambda refers to the local handle. A copy would make the sequence own itself through its
    // callback.
    sequence.AppendCallback([&] { sequence.Complete(); })
        .Append(Linear(x, 1, 10))
        .AppendCallback(Record("end"))
        .OnComplete(Record("complete"));
    // The single step runs the callback at 0, and the completion it asks for carries the
    // ten-second tween and the last callback to their end in the same frame.
    Step();
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_EQ(calls, (Calls{{"end", 1}, {"complete", 1}}));
}

TEST_F(SequenceTest, CallbacksThatThrowAreLoggedAndTheSequenceGoesOn) {
    ScopedLogCapture capture;
    // Both callbacks sit at time 0, so the second can run in frame 1 only if the exception does
    // not leave the sequence's update.
    Sequence::Create()
        .AppendCallback([] { throw std::runtime_error("broken step"); })
        .AppendCallback(Record("next"));
    Step();
    EXPECT_TRUE(capture->Contains(LogLevel::Exception, "broken step"));
    EXPECT_EQ(calls, (Calls{{"next", 1}}));
}

TEST_F(SequenceTest, AStepWhoseObjectIsGoneChangesNothingAndTheSequenceGoesOn) {
    ScopedLogCapture capture;
    GameObject& object = GameObject::Create("gone");
    Sequence::Create()
        .AppendInterval(0.25f)
        .Append(tween::LocalMove(object.GetTransform(), {1, 1, 1}, 0.25f))
        .AppendCallback(Record("end"));
    // The object goes before the move begins. The move keeps its 0.25 seconds in the timeline, so
    // the callback still comes at 0.5, in frame 4.
    Destroy(object);
    Steps(4, kEighth);
    EXPECT_EQ(calls, (Calls{{"end", 4}}));
    EXPECT_EQ(capture->Count(LogLevel::Exception), 0u);
}

TEST_F(SequenceTest, RefusesStepsItCannotPlace) {
    float x = 0;
    Sequence started = Sequence::Create().AppendInterval(1);
    Step();
    EXPECT_THROW(started.Append(Linear(x, 1, 1)), InvalidOperationError);

    // ArgumentError is for items that can never be placed: an endless tween has no end to append
    // after, an empty handle has no tween, and a sequence cannot hold itself.
    // InvalidOperationError is for a state that forbids the call. The refused calls leave `open`
    // usable, as the later Append shows.
    Sequence open = Sequence::Create();
    EXPECT_THROW(open.Append(Linear(x, 1, 1).SetLoops(-1)), ArgumentError);
    EXPECT_THROW(open.Append(Tween()), ArgumentError);
    EXPECT_THROW(open.Append(open), ArgumentError);
    Tween once = Linear(x, 1, 1);
    open.Append(once);
    EXPECT_THROW(Sequence::Create().Append(once), InvalidOperationError);
    // The sequence has already measured this tween, so changing its loops would no longer match
    // its place.
    EXPECT_THROW(once.SetLoops(2), InvalidOperationError);
    Tween playing = Linear(x, 1, 1);
    Step();
    EXPECT_THROW(Sequence::Create().Append(playing), InvalidOperationError);
}

}  // namespace
}  // namespace engine
