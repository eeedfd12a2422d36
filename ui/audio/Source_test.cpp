/*
 * Checks playback, fades, pausing and the end wait on a real engine source, advancing time in
 * fixed steps. The step counts fit a step of about 1/60 s and leave a margin of a step or more
 * around each deadline.
 */
#include "ui/audio/Source.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/object/GameObject.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::Audio {
namespace {

class SourceTest : public engine::testing::AppFixture {
  protected:
    // Declared before source, which is constructed from it; members are initialised in declaration
    // order.
    engine::AudioSource& component = engine::GameObject::Create("Sound").AddComponent<engine::AudioSource>();
    Source source{component};
    engine::AudioClipPtr clip = std::make_shared<engine::AudioClip>("clip", 1.0f);
};

TEST_F(SourceTest, TheEndWaitLastsTheClipsLengthWhateverThePitch) {
    int completions = 0;
    source.Play(clip, 1, 2, false, [&] { ++completions; });
    // 58 steps stay just short of the clip's 1 s and 61 pass it. A wait shortened by the pitch of
    // 2 would end after 0.5 s, near step 30, and fail the first check.
    Steps(58);
    EXPECT_EQ(completions, 0);
    Steps(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(SourceTest, StopKillsTheWaitAndTheFadeWithoutCallingThemAndClearsTheSource) {
    int calls = 0;
    source.Play(clip, 1, 1, true, [&] { ++calls; });
    source.DoFade(0, FadeParams::Linear(0.5f), [&] { ++calls; });
    Step();
    source.Stop();
    // About 1.5 s, longer than both the 0.5 s fade and the 1 s wait, so a callback that survived
    // Stop would be counted.
    Steps(90);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(source.PlayingClip(), nullptr);
    EXPECT_FALSE(component.Loop());
    EXPECT_FLOAT_EQ(component.Volume(), 0);
    EXPECT_FLOAT_EQ(component.Pitch(), 0);
}

TEST_F(SourceTest, AFadeFollowsItsCurve) {
    source.Play(clip, 1, 1, true, nullptr);
    // Nothing happens in the first half, then the volume falls straight to the target.
    FadeParams steep{1.0f, engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 0, 0, 2}, {1, 1, 2, 0}})};
    bool done = false;
    source.DoFade(0, steep, [&] { done = true; });
    Steps(25);
    EXPECT_NEAR(component.Volume(), 1, 0.01f);
    // 45 steps are about 0.75 s, halfway up the curve's second part, so the volume is halfway from
    // 1 to 0.
    Steps(20);
    EXPECT_NEAR(component.Volume(), 0.5f, 0.05f);
    Steps(16);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(component.Volume(), 0);
}

TEST_F(SourceTest, AFadeOfASilentOrPausedSourceDoesNothing) {
    bool done = false;
    // Nothing has been played yet here; the second fade below meets a paused source instead.
    source.DoFade(0.5f, FadeParams::Linear(0.1f), [&] { done = true; });
    source.Play(clip, 1, 1, true, nullptr);
    source.Pause();
    source.DoFade(0.5f, FadeParams::Linear(0.1f), [&] { done = true; });
    // About 0.5 s, five times the fade's length, so a fade that had started would be over.
    Steps(30);
    EXPECT_FALSE(done);
    EXPECT_FLOAT_EQ(component.Volume(), 1);
}

TEST_F(SourceTest, PauseFreezesTheSoundTheWaitAndTheFadeTogether) {
    int completions = 0;
    source.Play(clip, 1, 1, false, [&] { ++completions; });
    source.DoFade(0, FadeParams::Linear(1), nullptr);
    Steps(30);
    source.Pause();
    const float volume = component.Volume();
    const float time = component.Time();
    // About 2 s, enough to finish both the wait and the fade if either kept running; each has
    // about half of its 1 s left.
    Steps(120);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(component.Volume(), volume);
    EXPECT_FLOAT_EQ(component.Time(), time);

    source.Resume();
    // With the 30 steps before the pause this makes 62 steps of running time, just past 1 s.
    Steps(32);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(component.Volume(), 0, 1e-4f);
}

}  // namespace
}  // namespace Orvanta::Core::Audio
