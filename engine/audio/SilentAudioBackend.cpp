/*
 * Simulates playback with a table of voices whose time advances in Update, and logs each Play in a
 * history that stopping does not touch. A voice exists in the table exactly while it counts as
 * playing, paused or not.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {

int SilentAudioBackend::PlayingCount() const {
    return static_cast<int>(_voices.size());
}

void SilentAudioBackend::Play(int voice, const AudioClip& clip, const VoiceSettings& settings) {
    // Replaces any earlier entry, so a restart begins at time 0 and unpaused.
    _voices[voice] = Voice{clip.Length(), settings};
    _history.push_back({clip.Name(), settings});
}

void SilentAudioBackend::SetPaused(int voice, bool paused) {
    if (auto found = _voices.find(voice); found != _voices.end())
        found->second.paused = paused;
}

void SilentAudioBackend::Change(int voice, const VoiceSettings& settings) {
    if (auto found = _voices.find(voice); found != _voices.end())
        found->second.settings = settings;
}

float SilentAudioBackend::Time(int voice) const {
    auto found = _voices.find(voice);
    return found == _voices.end() ? 0 : found->second.time;
}

void SilentAudioBackend::Update(float unscaledDeltaTime) {
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& voice = it->second;
        // A negative pitch holds the position where it is; time does not run backwards.
        if (!voice.paused)
            voice.time += unscaledDeltaTime * std::max(0.0f, voice.settings.pitch);
        if (voice.time < voice.length) {
            ++it;
        } else if (voice.settings.loop && voice.length > 0) {
            // Keeps the overshoot: 1.1 s into a one-second loop continues at 0.1. A looping clip
            // of zero length is erased below.
            voice.time = std::fmod(voice.time, voice.length);
            ++it;
        } else {
            it = _voices.erase(it);
        }
    }
}

}  // namespace engine
