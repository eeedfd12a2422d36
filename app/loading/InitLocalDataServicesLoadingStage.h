#pragma once

#include <memory>
#include <tuple>

#include "core/loader/ALoadingStage.h"
#include "services/hintsreward/HintsRewardService.h"
#include "services/leaderboard/LeaderboardDataService.h"
#include "services/progress/ProgressDataService.h"
#include "services/reload/AppReloadService.h"
#include "tutorials/data/TutorialDataService.h"

namespace Client::Loading {

// 1702: loads what lives on the device (the progress, the tutorial data, the leaderboard, the hint gift) and
// lets a reload
// for a new session clear the day's temporary progress and start the leaderboard's new day.
class InitLocalDataServicesLoadingStage : public Orvanta::Modules::Base::ALoadingStage {
  public:
    using Dependencies =
        std::tuple<Scripts::DataManger::Services::ProgressDataService, Tutorials::TutorialDataService,
                   Scripts::DataManger::Services::LeaderboardDataService, Services::Reload::AppReloadService,
                   Scripts::DataManger::Services::HintsRewardService>;

    InitLocalDataServicesLoadingStage(
        std::shared_ptr<Scripts::DataManger::Services::ProgressDataService> progressDataService,
        std::shared_ptr<Tutorials::TutorialDataService> tutorialDataService,
        std::shared_ptr<Scripts::DataManger::Services::LeaderboardDataService> leaderboardDataService,
        std::shared_ptr<Services::Reload::AppReloadService> appReloadService,
        std::shared_ptr<Scripts::DataManger::Services::HintsRewardService> hintsRewardService);

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<Scripts::DataManger::Services::ProgressDataService> _progressDataService;
    std::shared_ptr<Tutorials::TutorialDataService> _tutorialDataService;
    std::shared_ptr<Scripts::DataManger::Services::LeaderboardDataService> _leaderboardDataService;
    std::shared_ptr<Services::Reload::AppReloadService> _appReloadService;
    std::shared_ptr<Scripts::DataManger::Services::HintsRewardService> _hintsRewardService;
};

}  // namespace Client::Loading
