#pragma once

#include <memory>
#include <tuple>

#include "ads/IAdsController.h"
#include "engine/di/EntryPoints.h"
#include "engine/object/GameObject.h"
#include "ui/audio/AmbientManager.h"
#include "ui/audio/AudioManagerDataModel.h"
#include "ui/audio/Listener.h"
#include "ui/audio/SfxManager.h"
#include "ui/audio/SoundsLibrary.h"
#include "ui/audio/SourcePool.h"

namespace Orvanta::Core::Audio {

// The game's sound: the persistent audio root "Audio Manager" with its listener, the music (Ambient) and the
// sound effects (Sfx). While the player has never changed a switch, each fetch of the remote configuration
// decides them ("music", "sounds") for the run without storing them.
class AudioManager : public engine::di::IDisposable {
  public:
    using Dependencies = std::tuple<SoundsLibrary, DataModel::AudioManagerDataModel, Ads::IAdsController>;

    AudioManager(std::shared_ptr<SoundsLibrary> soundsLibrary,
                 std::shared_ptr<DataModel::AudioManagerDataModel> dataModel,
                 std::shared_ptr<Ads::IAdsController> adsController);
    ~AudioManager() override;

    // Called once at start-up, after the switches are loaded.
    void Initialize();
    void Dispose() override;

    // Absent before Initialize and after Dispose.
    AmbientManager* Ambient() const { return _ambient.get(); }
    SfxManager* Sfx() const { return _sfx.get(); }
    Listener* GetListener() const { return _listener.get(); }
    engine::GameObject* Root() const { return _root.Get(); }

  private:
    void OnRemoteConfigFetched(bool isFetched);

    std::shared_ptr<SoundsLibrary> _soundsLibrary;
    std::shared_ptr<DataModel::AudioManagerDataModel> _dataModel;
    std::shared_ptr<Ads::IAdsController> _adsController;
    engine::Ref<engine::GameObject> _root;
    std::unique_ptr<Listener> _listener;
    std::unique_ptr<AmbientManager> _ambient;
    std::unique_ptr<SourcePool> _pool;
    std::unique_ptr<SfxManager> _sfx;
    bool _followsFetches = false;
};

}  // namespace Orvanta::Core::Audio
