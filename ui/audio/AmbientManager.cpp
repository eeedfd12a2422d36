/*
 * Plays the music through one Source and decides for each request whether it sounds now or is only
 * remembered. Play and Switch go through ProcessClipRequest, which records the id and volume even
 * while music is off; SetEnabled later replays that record or resumes the paused source. Ad events
 * use the same SetEnabled but leave the stored switch alone, so closing an ad restores the stored
 * choice. After Dispose there is no source, and the playing and stopping methods return without
 * touching one.
 */
#include "ui/audio/AmbientManager.h"

#include "engine/log/Log.h"

namespace Orvanta::Core::Audio {

// The switch is read through the member, because the parameter has already been moved from. This
// relies on _dataModel being declared before _enabled.
AmbientManager::AmbientManager(std::shared_ptr<SoundsLibrary> soundsLibrary,
                               std::shared_ptr<DataModel::AudioManagerDataModel> dataModel,
                               std::shared_ptr<Ads::IAdsController> adsController,
                               std::unique_ptr<Source> source)
    : _soundsLibrary(std::move(soundsLibrary)),
      _dataModel(std::move(dataModel)),
      _adsController(std::move(adsController)),
      _source(std::move(source)),
      _enabled(_dataModel->AmbientEnabled) {
    _adsController->OnInterstitialShown().Add(this, &AmbientManager::OnAdShown);
    _adsController->OnRewardedShown().Add(this, &AmbientManager::OnAdShown);
    _adsController->OnInterstitialImpressionTracked().Add(this, &AmbientManager::OnAdImpression);
    _adsController->OnRewardedImpressionTracked().Add(this, &AmbientManager::OnAdImpression);
    _adsController->OnInterstitialClosed().Add(this, &AmbientManager::OnAdClosed);
    _adsController->OnRewardedClosed().Add(this, &AmbientManager::OnAdClosed);
}

AmbientManager::~AmbientManager() {
    Dispose();
}

void AmbientManager::Dispose() {
    // Dropping the controller afterwards makes a second Dispose, such as the one from the
    // destructor, skip this block.
    if (_adsController) {
        _adsController->OnInterstitialShown().Remove(this, &AmbientManager::OnAdShown);
        _adsController->OnRewardedShown().Remove(this, &AmbientManager::OnAdShown);
        _adsController->OnInterstitialImpressionTracked().Remove(this, &AmbientManager::OnAdImpression);
        _adsController->OnRewardedImpressionTracked().Remove(this, &AmbientManager::OnAdImpression);
        _adsController->OnInterstitialClosed().Remove(this, &AmbientManager::OnAdClosed);
        _adsController->OnRewardedClosed().Remove(this, &AmbientManager::OnAdClosed);
        _adsController.reset();
    }
    _source.reset();
    _lastRequestedClipId.clear();
    _lastRequestedVolume = 0;
}

void AmbientManager::SetEnabled(bool value) {
    if (value == _enabled)
        return;
    // Must be set before Play below, since ProcessClipRequest returns no clip while _enabled is
    // false.
    _enabled = value;
    if (!_source)
        return;
    if (!value) {
        _source->Pause();
    } else if (!_lastRequestedClipId.empty()) {
        // If "a" was paused and "b" requested meanwhile, the ids differ and "b" starts; if the
        // request is still "a", it resumes.
        if (_lastRequestedClipId != _currentClipId)
            Play(_lastRequestedClipId, _lastRequestedVolume);
        else
            _source->Resume();
    }
}

engine::AudioClipPtr AmbientManager::ProcessClipRequest(const std::string& id, float volume) {
    // Recorded before the check of _enabled, so a request made while music is off isn't lost.
    _lastRequestedClipId = id;
    _lastRequestedVolume = volume;
    if (!_enabled)
        return nullptr;
    auto [clip, known] = _soundsLibrary->Get(id);
    if (!known)
        engine::Log::Warning("[AudioManager] Audio clip with id '" + id + "' not found.");
    return clip;
}

void AmbientManager::StartClip(const std::string& id, const engine::AudioClipPtr& clip, float volume) {
    // Set only when a clip is handed to the source, so during a fade-out it still names the old
    // clip while _lastRequestedClipId names the new one.
    _currentClipId = id;
    _source->Play(clip, volume, 1, true, nullptr);
}

void AmbientManager::Play(const std::string& id, float volume) {
    if (!_source)
        return;
    if (auto clip = ProcessClipRequest(id, volume))
        StartClip(id, clip, volume);
}

void AmbientManager::Play(const std::string& id, const FadeParams& fadeInParams, float volume) {
    if (!_source)
        return;
    if (auto clip = ProcessClipRequest(id, volume)) {
        StartClip(id, clip, 0);
        _source->DoFade(volume, fadeInParams, nullptr);
    }
}

void AmbientManager::Switch(const std::string& id, const FadeParams& fadeOutParams,
                            const FadeParams& fadeInParams, float volume, bool restart) {
    if (!_source)
        return;
    auto clip = ProcessClipRequest(id, volume);
    if (!clip)
        return;
    if (_source->PlayingClip() == clip && !restart) {
        _source->DoFade(volume, fadeInParams, nullptr);
        return;
    }
    // Everything is captured by value: the lambda may run when the fade-out ends, after the
    // caller's references are gone.
    auto startNew = [this, id, clip, fadeInParams, volume] {
        StartClip(id, clip, 0);
        _source->DoFade(volume, fadeInParams, nullptr);
    };
    // A silent or paused source would never finish its fade-out: the new clip starts at once.
    if (!_source->IsPlaying()) {
        startNew();
        return;
    }
    _source->DoFade(0, fadeOutParams, startNew);
}

void AmbientManager::Stop() {
    // With no id left, switching music on later neither replays nor resumes anything.
    _lastRequestedClipId.clear();
    if (_source)
        _source->Stop();
}

void AmbientManager::Stop(const FadeParams& fadeParams) {
    _lastRequestedClipId.clear();
    if (!_source)
        return;
    // With music on, a silent source would never finish its fade: it stops at once. With music off the
    // paused source keeps its clip, as a fade of it does nothing.
    if (_enabled && !_source->IsPlaying()) {
        _source->Stop();
        return;
    }
    _source->DoFade(0, fadeParams, [this] { _source->Stop(); });
}

void AmbientManager::SetupEnabled(bool value) {
    if (value == _enabled)
        return;
    SetEnabled(value);
    // SetEnabled changes only the running state; the record is written here.
    _dataModel->AmbientEnabled = value;
    _dataModel->Save();
}

void AmbientManager::OnAdShown(const Ads::AdInfo&) {
    // Both the shown and the impression events lead here; the second finds music already off.
    if (_enabled)
        SetEnabled(false);
}

void AmbientManager::OnAdImpression(const Ads::AdInfo& ad, const std::string&) {
    OnAdShown(ad);
}

void AmbientManager::OnAdClosed(const Ads::AdInfo&) {
    SetEnabled(_dataModel->AmbientEnabled);
}

}  // namespace Orvanta::Core::Audio
