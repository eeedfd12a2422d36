#pragma once

#include <memory>
#include <string>

#include "ads/IAdsController.h"
#include "engine/event/Event.h"
#include "ui/audio/AudioManagerDataModel.h"
#include "ui/audio/FadeParams.h"
#include "ui/audio/SoundsLibrary.h"
#include "ui/audio/Source.h"

namespace Orvanta::Core::Audio {

// The music: one looping source. It remembers the last clip asked for, so that music switched off (by the
// player or while a full-screen ad shows) plays it again when it comes back on.
class AmbientManager {
  public:
    // Follows the ads controller's full-screen ad events; takes Enabled from the stored switch.
    AmbientManager(std::shared_ptr<SoundsLibrary> soundsLibrary,
                   std::shared_ptr<DataModel::AudioManagerDataModel> dataModel,
                   std::shared_ptr<Ads::IAdsController> adsController, std::unique_ptr<Source> source);
    ~AmbientManager();
    AmbientManager(const AmbientManager&) = delete;
    AmbientManager& operator=(const AmbientManager&) = delete;

    bool Enabled() const { return _enabled; }
    // Off pauses the music; on plays the last request again when it differs from the clip started last,
    // else resumes it.
    void SetEnabled(bool value);
    // The id asked for last (cleared by a stop), whether or not it was found.
    const std::string& CurrentClipId() const { return _lastRequestedClipId; }

    void Play(const std::string& id, float volume);
    void Play(const std::string& id, const FadeParams& fadeInParams, float volume);
    // Fades the current clip out and the new one in; the same clip without restart only fades to the volume.
    void Switch(const std::string& id, const FadeParams& fadeOutParams, const FadeParams& fadeInParams,
                float volume, bool restart);
    void Stop();
    void Stop(const FadeParams& fadeParams);
    // Changes Enabled and stores it in the player's record.
    void SetupEnabled(bool value);

    // Stops following the ads and drops the source and the last request.
    void Dispose();

  private:
    engine::AudioClipPtr ProcessClipRequest(const std::string& id, float volume);
    void StartClip(const std::string& id, const engine::AudioClipPtr& clip, float volume);
    void OnAdShown(const Ads::AdInfo& ad);
    void OnAdImpression(const Ads::AdInfo& ad, const std::string& placement);
    void OnAdClosed(const Ads::AdInfo& ad);

    std::shared_ptr<SoundsLibrary> _soundsLibrary;
    std::shared_ptr<DataModel::AudioManagerDataModel> _dataModel;
    std::shared_ptr<Ads::IAdsController> _adsController;
    std::unique_ptr<Source> _source;
    bool _enabled = false;
    std::string _currentClipId;
    std::string _lastRequestedClipId;
    float _lastRequestedVolume = 0;
};

}  // namespace Orvanta::Core::Audio
