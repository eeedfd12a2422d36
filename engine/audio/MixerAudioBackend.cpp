/*
 * Plays voices on SDL_mixer channels and keeps a table from voice number to channel, settings and
 * tracked time. Play loads or reuses the clip's chunk, picks a channel no voice holds, and records
 * the voice only once the mixer has accepted it. Update drops voices whose channel has finished
 * and advances the time of the rest. Until that Update, a finished voice still counts as playing
 * and still holds its channel.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Maps 0..1 to the mixer's integer scale; adding 0.5 rounds to the nearest step where the cast
// alone would round down.
int MixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

bool MixerAudioBackend::InstallIfAvailable() {
    try {
        // The constructor throws before SetBackend is called, so a failure leaves the current
        // backend in place.
        Audio::SetBackend(std::make_shared<MixerAudioBackend>());
        return true;
    } catch (const std::runtime_error& e) {
        Log::Warning(std::string("No sound: ") + e.what());
        return false;
    }
}

MixerAudioBackend::MixerAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(std::string("no audio device (") + SDL_GetError() + ")");
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The message is copied before the subsystem shuts down, which may change it. The shutdown
        // is needed here because a destructor does not run for an object whose constructor threw.
        std::string error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("no audio device (" + error + ")");
    }
    Mix_Init(MIX_INIT_OGG);
    _channels = Mix_AllocateChannels(16);
}

MixerAudioBackend::~MixerAudioBackend() {
    // Order matters: all channels stop (-1 means every one) before their chunks are freed, and the
    // chunks are freed before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : _chunks)
        if (chunk)
            Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the cached chunk, or loads it on first use. A failure is cached as null, so later plays
// of that clip do not search the disk again. The first extension with an existing file decides: an
// unreadable .ogg does not fall back to the .wav.
Mix_Chunk* MixerAudioBackend::Chunk(const std::string& clip) {
    if (auto found = _chunks.find(clip); found != _chunks.end())
        return found->second;
    Mix_Chunk* chunk = nullptr;
    for (const char* extension : {".ogg", ".wav"}) {
        std::filesystem::path file = std::filesystem::path(Resources::Root()) / "sounds" / (clip + extension);
        if (std::filesystem::is_regular_file(file)) {
            chunk = Mix_LoadWAV(file.c_str());
            // Inserting the name also keeps the missing-file error below from being logged for a
            // file that exists but cannot be read.
            if (!chunk && _reported.insert(clip).second)
                Log::Error("Sound " + file.string() + " cannot be read: " + Mix_GetError());
            break;
        }
    }
    if (!chunk && _reported.insert(clip).second)
        Log::Error("Sound " + clip + " has no file under sounds/ (.ogg or .wav)");
    _chunks.emplace(clip, chunk);
    return chunk;
}

// Takes the lowest channel that no voice entry refers to. When all are held the pool doubles, say
// from 16 to 32, and the second call finds channel 16.
int MixerAudioBackend::FreeChannel() {
    for (int channel = 0; channel < _channels; ++channel) {
        bool taken = false;
        for (const auto& [id, voice] : _voices)
            taken = taken || voice.channel == channel;
        if (!taken)
            return channel;
    }
    _channels = Mix_AllocateChannels(_channels * 2);
    return FreeChannel();
}

void MixerAudioBackend::Play(int voice, const AudioClip& clip, const VoiceSettings& settings) {
    // Releases the voice's old channel first, so a restart can use it again; if the new clip then
    // fails to start, the voice has no entry and reads as not playing.
    Stop(voice);
    Mix_Chunk* chunk = Chunk(clip.Name());
    if (!chunk)
        return;
    Voice played{clip.Name(), FreeChannel(), settings, clip.Length()};
    // Set before the start, as the channel may still carry the volume of its previous voice.
    Mix_Volume(played.channel, MixerVolume(settings.volume));
    if (Mix_PlayChannel(played.channel, chunk, settings.loop ? -1 : 0) < 0) {
        Log::Warning("Sound " + clip.Name() + " cannot play: " + Mix_GetError());
        return;
    }
    _voices[voice] = played;
}

void MixerAudioBackend::Stop(int voice) {
    if (auto found = _voices.find(voice); found != _voices.end()) {
        Mix_HaltChannel(found->second.channel);
        _voices.erase(found);
    }
}

void MixerAudioBackend::SetPaused(int voice, bool paused) {
    if (auto found = _voices.find(voice); found != _voices.end()) {
        found->second.paused = paused;
        paused ? Mix_Pause(found->second.channel) : Mix_Resume(found->second.channel);
    }
}

void MixerAudioBackend::Change(int voice, const VoiceSettings& settings) {
    if (auto found = _voices.find(voice); found != _voices.end()) {
        found->second.settings = settings;
        Mix_Volume(found->second.channel, MixerVolume(settings.volume));
    }
}

bool MixerAudioBackend::IsPlaying(int voice) const {
    return _voices.contains(voice);
}

float MixerAudioBackend::Time(int voice) const {
    auto found = _voices.find(voice);
    return found == _voices.end() ? 0 : found->second.time;
}

// Asks the mixer directly, so a clip that has just ended is left out even while its voice awaits
// the next Update.
std::vector<std::string> MixerAudioBackend::PlayingClips() const {
    std::vector<std::string> clips;
    for (const auto& [id, voice] : _voices)
        if (Mix_Playing(voice.channel))
            clips.push_back(voice.clip);
    return clips;
}

void MixerAudioBackend::Update(float unscaledDeltaTime) {
    // The mixer decides when a voice ends, not the tracked time: a one-second clip at pitch 2 ends
    // after about one second with its time near 2. Paused channels still count as playing and are
    // kept.
    std::erase_if(_voices, [](const auto& entry) { return !Mix_Playing(entry.second.channel); });
    for (auto& [id, voice] : _voices) {
        if (voice.paused)
            continue;
        voice.time += unscaledDeltaTime * voice.settings.pitch;
        // A zero length is skipped because fmod by zero gives NaN.
        if (voice.settings.loop && voice.length > 0)
            voice.time = std::fmod(voice.time, voice.length);
    }
}

}  // namespace engine
