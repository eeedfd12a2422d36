#pragma once

#include <cstdint>
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Object.h"
#include "engine/tween/Sequence.h"
#include "ui/audio/FadeParams.h"

namespace Orvanta::Core::Audio {

// One audio source with its volume fade and its end-of-clip wait, both tween sequences that pause with the
// sound. Main thread only.
class Source {
  public:
    explicit Source(engine::AudioSource& source);
    ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    // Stops what plays, then plays the clip. With onComplete, calls it once the clip's length has passed
    // (whatever the pitch), unless the source is stopped first.
    void Play(engine::AudioClipPtr clip, float volume, float pitch, bool loop,
              std::function<void()> onComplete);
    // Stops playback and both sequences without calling anything, and clears the clip.
    void Stop();
    // Fades the volume of a playing source; a stopped or paused source does nothing and never calls
    // onComplete.
    void DoFade(float targetVolume, const FadeParams& fadeParams, std::function<void()> onComplete);
    // Both freeze the sequences with the sound; nothing happens while no clip is loaded.
    void Pause();
    void Resume();
    // Playing and not paused.
    bool IsPlaying() const;
    engine::AudioClipPtr PlayingClip() const;
    float Volume() const;
    // Stops playback and destroys the audio source component.
    void Dispose();

  private:
    void KillSequences();

    engine::Ref<engine::AudioSource> _source;
    engine::Sequence _fadeSequence;
    engine::Sequence _endWaitSequence;
    // Which fade or wait is current, so that a finished one does not forget its successor.
    std::uint64_t _fadeId = 0;
    std::uint64_t _endWaitId = 0;
};

}  // namespace Orvanta::Core::Audio
