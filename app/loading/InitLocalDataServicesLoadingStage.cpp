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
    _leaderboardDataService->AddListener();
    _hintsRewardService->LoadData();
    _hintsRewardService->AddListener();
    // Both stay subscribed for the run.
    _appReloadService->OnAppReloadAfterNewSession().Add(
        [progress = _progressDataService] { progress->ClearTempProgressDataIfRequired(); });
    _appReloadService->OnAppReloadAfterNewSession().Add(
        [leaderboard = _leaderboardDataService] { leaderboard->StartNewDayIfRequired(); });
}

}  // namespace Client::Loading
