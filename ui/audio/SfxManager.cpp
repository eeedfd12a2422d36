/*
 * Plays effects on pooled sources and keeps those in use in one list. Play takes a source and adds
 * it; Finish, called by the source at the clip's end, or StopAll takes it out and returns it to
 * the pool. Pausing works on the same list, so a paused effect still counts as playing.
 */
#include "ui/audio/SfxManager.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"

namespace Orvanta::Core::Audio {

SfxManager::SfxManager(std::shared_ptr<SoundsLibrary> soundsLibrary,
                       std::shared_ptr<DataModel::AudioManagerDataModel> dataModel, SourcePool& pool)
    : _soundsLibrary(std::move(soundsLibrary)),
      _dataModel(std::move(dataModel)),
      _pool(&pool),
      _enabled(_dataModel->SfxEnabled) {}

// Stops the sources without releasing them, since the pool may already be detached.
SfxManager::~SfxManager() {
    for (auto& source : _playingSfxes)
        source->Stop();
}

void SfxManager::SetEnabled(bool value) {
    if (value == _enabled)
        return;
    _enabled = value;
    for (auto& source : _playingSfxes) {
        if (value)
            source->Resume();
        else
            source->Pause();
    }
}

void SfxManager::Play(const std::string& id, float volume, float pitch, bool allowMultiple,
                      std::function<void()> onComplete) {
    if (!_enabled || !_pool)
        return;
    auto [clip, known] = _soundsLibrary->Get(id);
    // A known id may have no clip on purpose, so the warning is for unknown ids alone.
    if (!clip) {
        if (!known)
            engine::Log::Warning("Audio clip with id '" + id + "' not found.");
        return;
    }
    if (!allowMultiple && std::ranges::any_of(_playingSfxes, [&clip = clip](const auto& source) {
            return source->PlayingClip() == clip;
        }))
        return;
    std::shared_ptr<Source> source = _pool->Get();
    // The source holds this callback; a shared pointer inside it would make the source own itself
    // and never be freed.
    std::weak_ptr<Source> weak = source;
    source->Play(clip, volume, pitch, false, [this, weak, onComplete = std::move(onComplete)] {
        if (auto playing = weak.lock())
            Finish(playing, onComplete);
    });
    _playingSfxes.push_back(std::move(source));
}

void SfxManager::Finish(const std::shared_ptr<Source>& source, const std::function<void()>& onComplete) {
    // A failing completion must not keep the source: it would count as playing for the rest of the run.
    if (onComplete) {
        try {
            onComplete();
        } catch (...) {
            engine::Log::Exception(std::current_exception(), "Sound effect completion");
        }
    }
    // Searched for only now, because onComplete may have called Play or StopAll, which change the
    // list and would invalidate an earlier iterator.
    auto found = std::ranges::find(_playingSfxes, source);
    if (found == _playingSfxes.end())
        return;  // the completion stopped every effect, this one included
    source->Stop();
    _playingSfxes.erase(found);
    if (_pool)
        _pool->Release(source);
}

void SfxManager::StopAll() {
    // The list is emptied before the sources are stopped, so none of them counts as playing
    // meanwhile.
    auto playing = std::exchange(_playingSfxes, {});
    for (auto& source : playing) {
        source->Stop();
        if (_pool)
            _pool->Release(source);
    }
}

void SfxManager::SetupEnabled(bool soundsEnabled) {
    if (soundsEnabled == _enabled)
        return;
    SetEnabled(soundsEnabled);
    _dataModel->SfxEnabled = soundsEnabled;
    _dataModel->Save();
}

void SfxManager::DetachPool() {
    _pool = nullptr;
}

}  // namespace Orvanta::Core::Audio
