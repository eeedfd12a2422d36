/*
 * Finishes the start-up by initialising the remaining services and joining them through events:
 * completed levels feed the interstitial delay, and a new day reaches the progress and the themes.
 * It then lets the loader's scene go.
 */
#include "app/loading/FinalInitializationLoadingStage.h"

#include <utility>

#include "core/loader/LoadingPriorities.h"
#include "core/tools/StatusBarWrapper.h"
#include "engine/loop/App.h"

namespace Client::Loading {

FinalInitializationLoadingStage::FinalInitializationLoadingStage(
    std::shared_ptr<Managers::ClientAdsController> adsController,
    std::shared_ptr<Orvanta::UI::IVibrationManager> vibrationManager,
    std::shared_ptr<Scripts::DataManger::Services::DynamicInterstitialDelayService> interstitialDelay,
    std::shared_ptr<Scripts::DataManger::Services::UserDataService> userDataService,
    std::shared_ptr<Scripts::DataManger::Services::ThemesDataService> themesDataService,
    std::shared_ptr<Scripts::DataManger::Services::ProgressDataService> progressDataService,
    std::shared_ptr<Scripts::DataManger::Services::RealTimeNewDayCheckService> newDayCheckService)
    : _adsController(std::move(adsController)),
      _vibrationManager(std::move(vibrationManager)),
      _interstitialDelay(std::move(interstitialDelay)),
      _userDataService(std::move(userDataService)),
      _themesDataService(std::move(themesDataService)),
      _progressDataService(std::move(progressDataService)),
      _newDayCheckService(std::move(newDayCheckService)) {}

int FinalInitializationLoadingStage::Priority() const {
    return Orvanta::Modules::Base::LoadingPriorities::AfterSplashHidden;
}

engine::Task<> FinalInitializationLoadingStage::LoadAsync(engine::CancellationToken) {
    // Nothing in this method is awaited, so the steps run in one go in the order written.
    Orvanta::Core::Tools::StatusBarWrapper::SetActive(true, Orvanta::Core::Tools::StatusBarTheme::Black);
    _adsController->Initialize();
    _interstitialDelay->Initialize();
    _userDataService->OnCompletedLevelsWasIncreased().Add(
        [delay = _interstitialDelay](std::int32_t completed) {
            delay->UpdateDefaultInterByLevel(completed);
        });
    _vibrationManager->Init();
    // The progress is added before the themes, so that it is told of a new day first.
    _newDayCheckService->OnNewDayDetectedInRealTime().Add(
        [progress = _progressDataService] { progress->HandleNewDayInRealTime(); });
    _newDayCheckService->OnNewDayDetectedInRealTime().Add(
        [themes = _themesDataService] { themes->HandleNewDayInRealTime(); });
    // Started after both handlers are in place, so that a new day found at once is not missed.
    _newDayCheckService->Init();
    // The engine keeps no assets that nothing uses, so there is nothing more to release.
    engine::App::Current().Scenes().UnloadSceneAsync(LOADER_SCENE_BUILD_INDEX).Forget();
    co_return;
}

}  // namespace Client::Loading
