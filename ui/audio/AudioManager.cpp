/*
 * Builds the game's audio on one root object that outlives scene changes, and takes it down again.
 * Initialize creates the listener, the music, the pool and the effects; a completed fetch may then
 * set both switches until Dispose.
 */
#include "ui/audio/AudioManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/App.h"
#include "engine/object/Lifetime.h"
#include "engine/object/Scene.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Orvanta::Core::Audio {

using RemoteConfig::CoreModuleRemoteKey;
using RemoteConfig::RemoteConfigManager;

AudioManager::AudioManager(std::shared_ptr<SoundsLibrary> soundsLibrary,
                           std::shared_ptr<DataModel::AudioManagerDataModel> dataModel,
                           std::shared_ptr<Ads::IAdsController> adsController)
    : _soundsLibrary(std::move(soundsLibrary)),
      _dataModel(std::move(dataModel)),
      _adsController(std::move(adsController)) {}

AudioManager::~AudioManager() {
    Dispose();
}

void AudioManager::Initialize() {
    RemoteConfigManager::OnFetchComplete().Add(this, &AudioManager::OnRemoteConfigFetched);
    // Remembers the subscription, so Dispose without a prior Initialize doesn't try to leave the
    // event.
    _followsFetches = true;
    engine::GameObject& root = engine::GameObject::Create("Audio Manager");
    engine::DontDestroyOnLoad(root);
    _root = root;
    _listener = std::make_unique<Listener>(root.AddComponent<engine::AudioListener>());
    auto musicSource = std::make_unique<Source>(root.AddComponent<engine::AudioSource>());
    _ambient =
        std::make_unique<AmbientManager>(_soundsLibrary, _dataModel, _adsController, std::move(musicSource));
    // The pool comes before the effects, which receive a reference to it.
    _pool = std::make_unique<SourcePool>(root);
    _sfx = std::make_unique<SfxManager>(_soundsLibrary, _dataModel, *_pool);
}

void AudioManager::OnRemoteConfigFetched(bool isFetched) {
    // Checking _ambient covers _sfx too, as Initialize creates both and Dispose drops both.
    if (!isFetched || _dataModel->Exists() || !_ambient)
        return;
    const bool music = RemoteConfigManager::GetBool(CoreModuleRemoteKey::music);
    // SetupEnabled would also save the record. The model is still updated in memory, so that an ad
    // closing later restores the fetched value.
    _ambient->SetEnabled(music);
    _dataModel->AmbientEnabled = music;
    const bool sounds = RemoteConfigManager::GetBool(CoreModuleRemoteKey::sounds);
    _sfx->SetEnabled(sounds);
    _dataModel->SfxEnabled = sounds;
}

void AudioManager::Dispose() {
    // The fetch event belongs to the App; once the App has ended there is nothing left to leave.
    if (_followsFetches && engine::App::TryCurrent()) {
        RemoteConfigManager::OnFetchComplete().Remove(this, &AudioManager::OnRemoteConfigFetched);
    }
    _followsFetches = false;
    // The effects let go of the pool and are destroyed before it, so they never hold a dead
    // reference.
    if (_sfx)
        _sfx->DetachPool();
    if (_ambient)
        _ambient->Dispose();
    _sfx.reset();
    _ambient.reset();
    _pool.reset();
    _listener.reset();
    // The reference may be empty, as when Dispose runs again from the destructor.
    if (auto* root = _root.Get())
        engine::Destroy(*root);
    _root = nullptr;
}

}  // namespace Orvanta::Core::Audio
