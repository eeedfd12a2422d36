#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// A backend that makes no sound: it records every clip started and plays the voices on the frame clock (real
// time times pitch), so that clips end and loop as they would. The default backend, and the one tests read.
class SilentAudioBackend final : public IAudioBackend {
  public:
    struct Played {
        std::string clip;
        VoiceSettings settings;
    };

    // Every Play, in order.
    const std::vector<Played>& History() const { return _history; }
    // Voices with a clip that has not ended.
    int PlayingCount() const;

    void Play(int voice, const AudioClip& clip, const VoiceSettings& settings) override;
    void Stop(int voice) override { _voices.erase(voice); }
    void SetPaused(int voice, bool paused) override;
    void Change(int voice, const VoiceSettings& settings) override;
    bool IsPlaying(int voice) const override { return _voices.contains(voice); }
    float Time(int voice) const override;
    void Update(float unscaledDeltaTime) override;

  private:
    struct Voice {
        float length;
        VoiceSettings settings;
        float time = 0;
        bool paused = false;
    };
    std::unordered_map<int, Voice> _voices;
    std::vector<Played> _history;
};

}  // namespace engine
