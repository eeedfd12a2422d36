/*
 * Drives one backend voice per source: the constructors draw a voice number from Audio, and the
 * other methods pass it to whichever backend is current at the time. Setters store the new value
 * first and forward it only while the voice is live; otherwise the next Play hands over the stored
 * settings. Playing state combines the source's own flags with the backend's answer, so a clip
 * that runs out needs no callback.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/log/Log.h"

namespace engine {

AudioSource::AudioSource() : _voice(Audio::NewVoice()) {}

AudioSource::AudioSource(const AudioSource& other)
    : Component(other), _clip(other._clip), _settings(other._settings), _voice(Audio::NewVoice()) {}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the clip it already has leaves playback running.
    if (clip == _clip)
        return;
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    _settings.loop = loop;
    ApplySettings();
}

void AudioSource::SetVolume(float volume) {
    _settings.volume = std::clamp(volume, 0.0f, 1.0f);
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    _settings.pitch = pitch;
    ApplySettings();
}

// _playing stays true after a clip ends by itself, so the backend must confirm that the voice
// still exists.
bool AudioSource::HasVoice() const {
    return _playing && Audio::Backend().IsPlaying(_voice);
}

void AudioSource::ApplySettings() {
    if (HasVoice())
        Audio::Backend().Change(_voice, _settings);
}

void AudioSource::Play() {
    if (!_clip) {
        Log::Warning("The audio source on " + Name() + " has no clip to play.");
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("Cannot play the disabled audio source on " + Name() + ".");
        return;
    }
    Audio::Backend().Play(_voice, *_clip, _settings);
    _playing = true;
    _paused = false;
}

void AudioSource::Stop() {
    if (!_playing)
        return;
    Audio::Backend().Stop(_voice);
    _playing = false;
    _paused = false;
}

void AudioSource::Pause() {
    if (!HasVoice() || _paused)
        return;
    Audio::Backend().SetPaused(_voice, true);
    _paused = true;
}

void AudioSource::UnPause() {
    if (!HasVoice() || !_paused)
        return;
    Audio::Backend().SetPaused(_voice, false);
    _paused = false;
}

bool AudioSource::IsPlaying() const {
    return !_paused && HasVoice();
}

float AudioSource::Time() const {
    return HasVoice() ? Audio::Backend().Time(_voice) : 0;
}

}  // namespace engine
