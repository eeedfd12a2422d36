/*
 * Loads the device-side services in a fixed order and then connects two of them to the reload
 * event. The progress and the tutorial data are awaited one after the other, then come the plain
 * calls to the leaderboard and the hints. The reload handlers go in last, after all the load calls
 * have been made.
 */
#include "app/loading/InitLocalDataServicesLoadingStage.h"

#include <utility>

#include "app/loading/ClientLoadingPriorities.h"

namespace Client::Loading {

InitLocalDataServicesLoadingStage::InitLocalDataServicesLoadingStage(
    std::shared_ptr<Scripts::DataManger::Services::ProgressDataService> progressDataService,
    std::shared_ptr<Tutorials::TutorialDataService> tutorialDataService,
    std::shared_ptr<Scripts::DataManger::Services::LeaderboardDataService> leaderboardDataService,
    std::shared_ptr<Services::Reload::AppReloadService> appReloadService,
    std::shared_ptr<Scripts::DataManger::Services::HintsRewardService> hintsRewardService)
    : _progressDataService(std::move(progressDataService)),
      _tutorialDataService(std::move(tutorialDataService)),
      _leaderboardDataService(std::move(leaderboardDataService)),
      _appReloadService(std::move(appReloadService)),
      _hintsRewardService(std::move(hintsRewardService)) {}

int InitLocalDataServicesLoadingStage::Priority() const {
    return ClientLoadingPriorities::INIT_LOCAL_DATA_SERVICES_BEFORE_LOADING_GAME_SCENE;
}

engine::Task<> InitLocalDataServicesLoadingStage::LoadAsync(engine::CancellationToken) {
    co_await _progressDataService->LoadDataAsync();
    co_await _tutorialDataService->LoadDataAsync();
    _leaderboardDataService->LoadData();
    // For this service and the next, AddListener follows LoadData. Keep the pairs in this order,
    // or an event could reach a service whose load has not been called yet.
    _leaderboardDataService->AddListener();
    _hintsRewardService->LoadData();
    _hintsRewardService->AddListener();
    // Both stay subscribed for the run. They hold the services weakly: the leaderboard reaches the reload
    // service through the settings, and a strong hold would keep both alive past the run.
    _appReloadService->OnAppReloadAfterNewSession().Add([progress = std::weak_ptr(_progressDataService)] {
        // lock() gives null once the last owner has let the service go, and the handler then does
        // nothing. Otherwise the local pointer keeps the service alive until the call returns.
        if (auto service = progress.lock())
            service->ClearTempProgressDataIfRequired();
    });
    _appReloadService->OnAppReloadAfterNewSession().Add(
        [leaderboard = std::weak_ptr(_leaderboardDataService)] {
            if (auto service = leaderboard.lock())
                service->StartNewDayIfRequired();
        });
}

}  // namespace Client::Loading
