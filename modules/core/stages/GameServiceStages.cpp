/*
 * Each stage holds a shared reference to one service that the container passes in, so the service
 * exists before its stage does. Audio and lives are then initialised when their priority comes up,
 * while the ads stage has nothing left to do. None of them waits for a frame.
 */
#include "modules/core/stages/GameServiceStages.h"

#include <utility>

#include "core/loader/LoadingPriorities.h"

namespace OrvantaModules::Loading {

ConfigureAdsManagerLoadingStage::ConfigureAdsManagerLoadingStage(
    std::shared_ptr<Orvanta::Ads::IAdsController> adsController)
    : _adsController(std::move(adsController)) {}

int ConfigureAdsManagerLoadingStage::Priority() const {
    return Orvanta::Modules::Base::LoadingPriorities::AfterDataLoaded;
}

// Nothing runs here; the constructor parameter is what matters, since without it this stage would
// no longer make the container build the ads controller.
engine::Task<> ConfigureAdsManagerLoadingStage::LoadAsync(engine::CancellationToken) {
    co_return;
}

}  // namespace OrvantaModules::Loading

namespace Orvanta::Core::Loading::Stages {

InitializeAudioManagerLoadingStage::InitializeAudioManagerLoadingStage(
    std::shared_ptr<Audio::AudioManager> audioManager)
    : _audioManager(std::move(audioManager)) {}

int InitializeAudioManagerLoadingStage::Priority() const {
    return Modules::Base::LoadingPriorities::AfterDataLoaded;
}

engine::Task<> InitializeAudioManagerLoadingStage::LoadAsync(engine::CancellationToken) {
    _audioManager->Initialize();
    co_return;
}

}  // namespace Orvanta::Core::Loading::Stages

namespace Orvanta::Core::Loading {

InitializeLivesLoadingStage::InitializeLivesLoadingStage(
    std::shared_ptr<Lives::LivesController> livesController)
    : _livesController(std::move(livesController)) {}

int InitializeLivesLoadingStage::Priority() const {
    // At 1600 this follows the wait at 1200 for the remote configuration, which the lives rules
    // come from.
    return Modules::Base::LoadingPriorities::AfterGdprAccepted;
}

engine::Task<> InitializeLivesLoadingStage::LoadAsync(engine::CancellationToken) {
    _livesController->Initialize();
    co_return;
}

}  // namespace Orvanta::Core::Loading
