#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

namespace engine {

// Plays a clip on a voice of the current audio backend. Disabling or destroying the source stops it. A copy
// made from a template has a voice of its own and does not play.
class AudioSource : public Component {
  public:
    AudioSource();
    AudioSource(const AudioSource& other);

    const AudioClipPtr& Clip() const { return _clip; }
    // A new clip stops what the source plays.
    void SetClip(AudioClipPtr clip);
    bool Loop() const { return _settings.loop; }
    void SetLoop(bool loop);
    float Volume() const { return _settings.volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return _settings.pitch; }
    void SetPitch(float pitch);

    // Plays the clip from its start. Without a clip, or on a source that is not active and enabled, logs a
    // warning and plays nothing.
    void Play();
    void Stop();
    // Pause and UnPause keep the position; they do nothing while the source plays nothing.
    void Pause();
    void UnPause();
    // Playing and not paused.
    bool IsPlaying() const;
    // Seconds into the clip; 0 when stopped.
    float Time() const;

  protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

  private:
    bool HasVoice() const;
    void ApplySettings();

    AudioClipPtr _clip;
    VoiceSettings _settings;
    int _voice;
    bool _playing = false;  // started and not stopped (the clip may have ended since)
    bool _paused = false;
};

}  // namespace engine
