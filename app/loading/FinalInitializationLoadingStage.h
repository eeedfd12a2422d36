/*
 * Declares the closing stage of the start-up, which holds the services it initialises and those it
 * joins by events. The work is all in LoadAsync, which is meant to run once: a second run would
 * add its handlers again, and each event would then be handled twice.
 */
#pragma once

#include <memory>
#include <tuple>

#include "app/ads/ClientAdsController.h"
#include "core/loader/ALoadingStage.h"
#include "services/interstitial/DynamicInterstitialDelayService.h"
#include "services/progress/ProgressDataService.h"
#include "services/progress/RealTimeNewDayCheckService.h"
#include "services/themes/ThemesDataService.h"
#include "services/user/UserDataService.h"
#include "ui/vibration/IVibrationManager.h"

namespace Client::Loading {

// 2500: the last of the start-up: the status bar, the ads, the interstitial delay by completed levels, the
// vibration, the real-time new-day check (the progress first, then the themes) and the release of the
// loader's scene (build index 0), not awaited.
class FinalInitializationLoadingStage : public Orvanta::Modules::Base::ALoadingStage {
  public:
    // The index in the build's scene list, so the loader's scene has to stay first there.
    static constexpr int LOADER_SCENE_BUILD_INDEX = 0;

    using Dependencies = std::tuple<Managers::ClientAdsController, Orvanta::UI::IVibrationManager,
                                    Scripts::DataManger::Services::DynamicInterstitialDelayService,
                                    Scripts::DataManger::Services::UserDataService,
                                    Scripts::DataManger::Services::ThemesDataService,
                                    Scripts::DataManger::Services::ProgressDataService,
                                    Scripts::DataManger::Services::RealTimeNewDayCheckService>;

    // The parameters stand in the same order as the types in Dependencies; a service added to one
    // belongs at the same place in the other.
    FinalInitializationLoadingStage(
        std::shared_ptr<Managers::ClientAdsController> adsController,
        std::shared_ptr<Orvanta::UI::IVibrationManager> vibrationManager,
        std::shared_ptr<Scripts::DataManger::Services::DynamicInterstitialDelayService> interstitialDelay,
        std::shared_ptr<Scripts::DataManger::Services::UserDataService> userDataService,
        std::shared_ptr<Scripts::DataManger::Services::ThemesDataService> themesDataService,
        std::shared_ptr<Scripts::DataManger::Services::ProgressDataService> progressDataService,
        std::shared_ptr<Scripts::DataManger::Services::RealTimeNewDayCheckService> newDayCheckService);

    // Taken from the shared loading priorities and not from a constant of this class.
    int Priority() const override;
    // The token is not read, and the task is complete when the call returns, though the scene may
    // still be unloading.
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<Managers::ClientAdsController> _adsController;
    std::shared_ptr<Orvanta::UI::IVibrationManager> _vibrationManager;
    // Also held by the handler for completed levels, so the service lives at least as long as that
    // handler.
    std::shared_ptr<Scripts::DataManger::Services::DynamicInterstitialDelayService> _interstitialDelay;
    // Used only as the source of the event that reports the raised count of completed levels.
    std::shared_ptr<Scripts::DataManger::Services::UserDataService> _userDataService;
    // Told of a new day after the progress.
    std::shared_ptr<Scripts::DataManger::Services::ThemesDataService> _themesDataService;
    std::shared_ptr<Scripts::DataManger::Services::ProgressDataService> _progressDataService;
    // Initialised last of the services, once its listeners are added.
    std::shared_ptr<Scripts::DataManger::Services::RealTimeNewDayCheckService> _newDayCheckService;
};

}  // namespace Client::Loading
