#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL2_mixer: a mixer channel per voice, clips read from "sounds/<clip name>.ogg" or ".wav"
// under the packaged resources. The mixer has no pitch, so a voice plays at its own speed; its time still
// follows the pitch, as the game's timing expects. A clip without a file is logged once and its voice stays
// silent.
class MixerAudioBackend final : public IAudioBackend {
  public:
    // Installs a mixer backend for the current App; with no audio device it warns and keeps the silent one.
    static bool InstallIfAvailable();
    // Throws std::runtime_error when no audio device opens.
    MixerAudioBackend();
    ~MixerAudioBackend() override;

    void Play(int voice, const AudioClip& clip, const VoiceSettings& settings) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void Change(int voice, const VoiceSettings& settings) override;
    bool IsPlaying(int voice) const override;
    float Time(int voice) const override;
    void Update(float unscaledDeltaTime) override;

    // The clips the mixer's channels are playing now (paused ones too), in no order.
    std::vector<std::string> PlayingClips() const;

  private:
    struct Voice {
        std::string clip;
        int channel = -1;
        VoiceSettings settings;
        float length = 0;
        float time = 0;
        bool paused = false;
    };
    Mix_Chunk* Chunk(const std::string& clip);
    int FreeChannel();

    std::unordered_map<std::string, Mix_Chunk*> _chunks;
    std::unordered_set<std::string> _reported;
    std::unordered_map<int, Voice> _voices;
    int _channels = 0;
};

}  // namespace engine
