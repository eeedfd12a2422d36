#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

// How a voice plays its clip.
struct VoiceSettings {
    float volume = 1;  // 0..1
    float pitch = 1;   // playback speed: 2 plays twice as fast
    bool loop = false;
};

// Where sound goes. Each audio source plays on a voice of its own, named by an id; the backend mixes the
// voices, keeps their playback positions and ends a clip that does not loop when it has played through.
class IAudioBackend {
  public:
    virtual ~IAudioBackend() = default;

    // Starts the clip on the voice from its beginning, replacing what the voice played.
    virtual void Play(int voice, const AudioClip& clip, const VoiceSettings& settings) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    // New settings for what the voice plays now.
    virtual void Change(int voice, const VoiceSettings& settings) = 0;
    // The voice has a clip that has not ended (paused or not).
    virtual bool IsPlaying(int voice) const = 0;
    // Seconds into the clip; 0 when the voice plays nothing.
    virtual float Time(int voice) const = 0;
    // Once per frame, with the real time that passed.
    virtual void Update(float unscaledDeltaTime) = 0;
};

}  // namespace engine
