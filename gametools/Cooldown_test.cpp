/*
 * Drives both cooldowns with the fixture's simulated frames, the real-time one by seconds and the
 * frame one by count. The tests pin the moment at which running turns into elapsed, and that a
 * reset starts a full run again even after a forced elapse.
 */
#include "gametools/Cooldown.h"

#include <gtest/gtest.h>

#include "engine/testing/AppFixture.h"

namespace Client::Tools::Cooldown {
namespace {

class CooldownTest : public engine::testing::AppFixture {
  protected:
    // Frames of a tenth of a second until the real clock reads the time.
    void StepTo(double seconds) {
        // The margin absorbs the rounding of summed 0.1f steps, which could otherwise cost one
        // frame too many.
        while (engine::Time::RealtimeSinceStartup() + 1e-6 < seconds)
            Step(0.1f);
    }
};

TEST_F(CooldownTest, ARealTimeCooldownRunsForItsDurationFromTheLastReset) {
    Cooldown cooldown(2);
    StepTo(10.0);
    cooldown.Reset();
    StepTo(11.5);
    EXPECT_TRUE(cooldown.Running());
    EXPECT_NEAR(cooldown.DurationLeft(), 0.5f, 1e-3f);
    StepTo(11.9);
    EXPECT_TRUE(cooldown.Running());
    // Exactly two seconds after the reset: Running compares with a strict less-than, so the end
    // itself counts as elapsed.
    StepTo(12.0);
    EXPECT_TRUE(cooldown.Elapsed());
    EXPECT_EQ(cooldown.DurationLeft(), 0);
}

TEST_F(CooldownTest, NewZeroAndForcedCooldownsAreElapsed) {
    StepTo(3.0);
    Cooldown unreset(2);  // counts from the start of the application
    EXPECT_TRUE(unreset.Elapsed());
    Cooldown zero(0, true);
    EXPECT_TRUE(zero.Elapsed());
    Cooldown forced(5, true);
    EXPECT_TRUE(forced.Running());
    forced.Elapse();
    EXPECT_TRUE(forced.Elapsed());
    EXPECT_EQ(forced.DurationLeft(), 0);
    forced.Reset(1);
    EXPECT_TRUE(forced.Running());
    EXPECT_EQ(forced.Duration(), 1);
}

TEST_F(CooldownTest, AFrameCooldownCountsFramesAndRunsAgainAfterAnElapse) {
    FrameCooldown frames(10, true);
    Steps(9);
    EXPECT_TRUE(frames.Running());
    EXPECT_EQ(frames.DurationLeft(), 1);
    frames.Elapse();
    Step();
    EXPECT_TRUE(frames.Elapsed());
    // Clears the flag set by Elapse, so ten new frames count from here.
    frames.Reset();
    Steps(9);
    EXPECT_TRUE(frames.Running());
    Step();
    EXPECT_TRUE(frames.Elapsed());
}

}  // namespace
}  // namespace Client::Tools::Cooldown
