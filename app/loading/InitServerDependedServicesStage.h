#pragma once

#include <memory>
#include <tuple>

#include "app/loading/FeatureServicesStartUp.h"
#include "app/notifications/LocalNotificationManager.h"
#include "core/loader/ALoadingStage.h"
#include "services/images/ThemeImagesDataService.h"
#include "services/reload/AppReloadService.h"
#include "services/themes/ThemesDataService.h"

namespace Client::Loading {

// 1703: on every launch but the first, starts the services whose content comes from the content servers
// (themes in the background; the daily puzzles, daily goals, quizzes and classes by their features, awaited)
// and the notifications, so the first window finds them loaded. The first launch leaves them to the stage at
// 2200, after the first window.
class InitServerDependedServicesStage : public Orvanta::Modules::Base::ALoadingStage {
  public:
    using Dependencies = std::tuple<Scripts::DataManger::Services::ThemesDataService,
                                    Scripts::DataManger::Services::ThemeImagesDataService,
                                    Scripts::DataManger::Services::DailyService,
                                    Scripts::DataManger::Services::QuizDataService, FeatureServicesStartUp,
                                    Services::Reload::AppReloadService, Managers::LocalNotificationManager>;

    InitServerDependedServicesStage(
        std::shared_ptr<Scripts::DataManger::Services::ThemesDataService> themesDataService,
        std::shared_ptr<Scripts::DataManger::Services::ThemeImagesDataService> themeImagesDataService,
        std::shared_ptr<Scripts::DataManger::Services::DailyService> dailyService,
        std::shared_ptr<Scripts::DataManger::Services::QuizDataService> quizDataService,
        std::shared_ptr<FeatureServicesStartUp> featureServices,
        std::shared_ptr<Services::Reload::AppReloadService> appReloadService,
        std::shared_ptr<Managers::LocalNotificationManager> localNotificationManager);

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  protected:
    void LoadNotifications();
    // The themes in the background, the features' services, the reload handlers and the ad-analytics
    // sources.
    engine::Task<> StartServicesAsync();

  private:
    std::shared_ptr<Scripts::DataManger::Services::ThemesDataService> _themesDataService;
    std::shared_ptr<Scripts::DataManger::Services::ThemeImagesDataService> _themeImagesDataService;
    std::shared_ptr<Scripts::DataManger::Services::DailyService> _dailyService;
    std::shared_ptr<Scripts::DataManger::Services::QuizDataService> _quizDataService;
    std::shared_ptr<FeatureServicesStartUp> _featureServices;
    std::shared_ptr<Services::Reload::AppReloadService> _appReloadService;
    std::shared_ptr<Managers::LocalNotificationManager> _localNotificationManager;
};

}  // namespace Client::Loading
