/*
 * Starts the notifications, the themes and the feature services ahead of the game scene, unless a
 * language was chosen in this session. LoadAsync makes that check and then runs two protected
 * steps, LoadNotifications and StartServicesAsync, which a derived stage can call from its own
 * LoadAsync.
 */
#include "app/loading/InitServerDependedServicesStage.h"

#include <utility>

#include "app/loading/CheckSupportedLanguageStage.h"
#include "app/loading/ClientLoadingPriorities.h"
#include "services/analytics/AdditionalParamsProvider.h"
#include "services/reload/GlobalReinitService.h"

namespace Client::Loading {

InitServerDependedServicesStage::InitServerDependedServicesStage(
    std::shared_ptr<Scripts::DataManger::Services::ThemesDataService> themesDataService,
    std::shared_ptr<Scripts::DataManger::Services::ThemeImagesDataService> themeImagesDataService,
    std::shared_ptr<Scripts::DataManger::Services::DailyService> dailyService,
    std::shared_ptr<Scripts::DataManger::Services::QuizDataService> quizDataService,
    std::shared_ptr<FeatureServicesStartUp> featureServices,
    std::shared_ptr<Services::Reload::AppReloadService> appReloadService,
    std::shared_ptr<Managers::LocalNotificationManager> localNotificationManager)
    : _themesDataService(std::move(themesDataService)),
      _themeImagesDataService(std::move(themeImagesDataService)),
      _dailyService(std::move(dailyService)),
      _quizDataService(std::move(quizDataService)),
      _featureServices(std::move(featureServices)),
      _appReloadService(std::move(appReloadService)),
      _localNotificationManager(std::move(localNotificationManager)) {}

int InitServerDependedServicesStage::Priority() const {
    return ClientLoadingPriorities::INIT_SERVER_DEPENDED_SERVICES_BEFORE_LOADING_GAME_SCENE;
}

engine::Task<> InitServerDependedServicesStage::LoadAsync(engine::CancellationToken) {
    // When the flag is true the stage ends before it adds a listener or a reload handler, so a
    // later run of the same steps does not subscribe twice.
    if (CheckSupportedLanguageStage::CHOSEN_ON_THIS_SESSION())
        co_return;
    LoadNotifications();
    co_await StartServicesAsync();
}

void InitServerDependedServicesStage::LoadNotifications() {
    _localNotificationManager->LoadData();
    _localNotificationManager->AddListener();
}

engine::Task<> InitServerDependedServicesStage::StartServicesAsync() {
    Services::Reload::GlobalReinitService::AddReinitableEntity(_themeImagesDataService);
    // Forget drops the task, so the lines below run while the themes may still be loading and must
    // not count on loaded themes.
    _themesDataService->LoadDataAsync().Forget();
    _themesDataService->AddListeners();
    // Both stay subscribed for the run.
    _appReloadService->OnAppReloadAfterNewSession().Add(
        [themes = _themesDataService] { themes->LoadCompletedThemes(); });
    // Like the handler above, this one captures the service by shared_ptr and not the stage, so
    // the event itself keeps the service alive.
    _appReloadService->OnAppReloadAfterNewSession().Add(
        [features = _featureServices] { features->ReloadAfterNewSession(); });
    // The stage stays open until the feature services have started. The analytics sources are
    // handed over after that, so they are not set if the start throws.
    co_await _featureServices->StartAsync();
    Scripts::Analytics::AdditionalParamsProvider::SetServices(_themesDataService, _dailyService,
                                                              _quizDataService);
}

}  // namespace Client::Loading
