/*
 * Runs an AudioSource against a silent backend, moving time by quarter-second frames. The tests
 * read the source's state next to the backend's history and voice count, so both sides of each
 * call are checked. Every test starts with its own backend, object and source.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioTweens.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/testing/AppFixture.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

constexpr float kQuarter = 0.25f;

class AudioTest : public testing::AppFixture {
  protected:
    // The source member is built before this runs; that works because a source looks the backend
    // up at each call and does not keep it.
    void SetUp() override { Audio::SetBackend(backend); }

    std::shared_ptr<SilentAudioBackend> backend = std::make_shared<SilentAudioBackend>();
    AudioClipPtr tap = std::make_shared<AudioClip>("tap", 1.0f);
    // Must be declared before source, whose initializer adds a component to it.
    GameObject& root = GameObject::Create("Audio Manager");
    AudioSource& source = root.AddComponent<AudioSource>();
};

TEST_F(AudioTest, PlayRecordsTheClipAndItsPositionFollowsTheFrames) {
    source.SetClip(tap);
    source.SetVolume(0.5f);
    source.SetPitch(2);
    source.Play();
    ASSERT_EQ(backend->History().size(), 1u);
    EXPECT_EQ(backend->History()[0].clip, "tap");
    EXPECT_FLOAT_EQ(backend->History()[0].settings.volume, 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    Step(kQuarter);
    EXPECT_FLOAT_EQ(source.Time(), 0.5f) << "twice the pitch plays twice as fast";
    // The second step brings the time to 1.0, the clip's length, so the voice is erased and Time
    // falls back to 0.
    Step(kQuarter);
    EXPECT_FALSE(source.IsPlaying()) << "a clip that does not loop ends";
    EXPECT_FLOAT_EQ(source.Time(), 0);
}

TEST_F(AudioTest, LoopingClipGoesRoundUntilStopped) {
    source.SetClip(tap);
    source.SetLoop(true);
    source.Play();
    // Five steps make 1.25 s; the one-second clip wraps once and stands at 0.25.
    Steps(5, kQuarter);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.25f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(backend->PlayingCount(), 0);
}

TEST_F(AudioTest, PauseFreezesThePositionUntilUnPaused) {
    source.SetClip(tap);
    source.Play();
    Step(kQuarter);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Two seconds pass here, enough to end the one-second clip if pausing did not hold its time.
    Steps(8, kQuarter);
    EXPECT_FLOAT_EQ(source.Time(), 0.25f);
    source.UnPause();
    Step(kQuarter);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.5f);
}

TEST_F(AudioTest, DisablingOrChangingTheClipStopsTheSource) {
    source.SetClip(tap);
    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    source.SetEnabled(true);
    source.Play();
    // A different clip pointer goes through Stop; setting tap again would have kept the voice.
    source.SetClip(std::make_shared<AudioClip>("win", 2.0f));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(backend->PlayingCount(), 0);
}

TEST_F(AudioTest, PlayingNothingOrADisabledSourceWarns) {
    ScopedLogCapture capture;
    source.Play();
    source.SetClip(tap);
    root.SetActive(false);
    // The first Play warned about the missing clip; this one has a clip but an inactive object,
    // which gives the second warning.
    source.Play();
    EXPECT_EQ(capture->Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(backend->History().empty());
}

TEST_F(AudioTest, VolumeTweenFadesTheSource) {
    source.SetClip(tap);
    source.SetLoop(true);
    source.Play();
    // Linear easing makes the midpoint exact: halfway through the fade the volume is 0.5.
    tween::Volume(source, 0, 0.5f).SetEase(Ease::Linear);
    Step(kQuarter);
    EXPECT_FLOAT_EQ(source.Volume(), 0.5f);
    Step(kQuarter);
    EXPECT_FLOAT_EQ(source.Volume(), 0);
}

}  // namespace
}  // namespace engine
