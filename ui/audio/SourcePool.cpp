/*
 * Hands out sources that are all components on one game object and takes them back; the caller of
 * Get holds the source until passing it to Release.
 */
#include "ui/audio/SourcePool.h"

#include "engine/audio/AudioSource.h"

namespace Orvanta::Core::Audio {

SourcePool::SourcePool(engine::GameObject& gameObject) : _gameObject(gameObject) {
    for (int i = 0; i < kInitialSources; ++i)
        _freeSources.push_back(NewSource());
}

std::shared_ptr<Source> SourcePool::NewSource() {
    return std::make_shared<Source>(_gameObject->AddComponent<engine::AudioSource>());
}

std::shared_ptr<Source> SourcePool::Get() {
    if (_freeSources.empty())
        return NewSource();
    std::shared_ptr<Source> source = std::move(_freeSources.back());
    _freeSources.pop_back();
    return source;
}

void SourcePool::Release(std::shared_ptr<Source> source) {
    // Size is read on each release, so a change affects later releases only. With Size 5 and five
    // sources idle, a sixth is disposed of.
    if (static_cast<int>(_freeSources.size()) >= Size)
        source->Dispose();
    else
        _freeSources.push_back(std::move(source));
}

}  // namespace Orvanta::Core::Audio
