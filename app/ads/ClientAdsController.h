#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "ads/AdsDefaultController.h"
#include "services/user/UserDataService.h"

namespace Client::Managers {

// The game's ads controller: the base controller configured from remote configuration, with the game's own
// conditions. In the first session interstitials wait for "inter_start" completed levels; the banner waits
// until "banner_start" levels are completed and more than that were started. The banner's shows, hides, loads
// and load failures are reported when "test_events_banners" is on.
class ClientAdsController final : public Orvanta::Ads::AdsDefaultController {
  public:
    using Dependencies = std::tuple<Scripts::DataManger::Services::UserDataService>;

    explicit ClientAdsController(std::shared_ptr<Scripts::DataManger::Services::UserDataService> user);
    ~ClientAdsController() override;

    // Once, unless the base's initialisation has already run: the base's, the banner reports, the settings,
    // and the settings again after every successful fetch.
    void Initialize() override;
    bool IsInitialized() const { return IsPreInitialized(); }
    // Applies the remote settings to the base controller.
    void UpdateAdsSettings();
    // "ads_on_banners", at least "banner_start" completed levels, and more started levels than that.
    bool IsReadyToShowBanner();
    // The base's refresh with the banner reports; a banner shown or hidden also raises OnBannerEnableChange,
    // so the windows' banner areas make room for it or give the room back.
    void UpdateBanner() override;
    // The platform's banner height on the canvas while the banner shows, else 0: the layout keeps no empty
    // strip where no banner is.
    float GetBannerHeight(float canvasHeight) const override;

  private:
    void OnStartNewLevel(std::int32_t startedLevels);
    void OnRemoteConfigFetched(bool success);
    // One of the four banner reports, when they are switched on.
    void SendBannerEvent(std::string_view name, const std::string* message = nullptr);

    std::shared_ptr<Scripts::DataManger::Services::UserDataService> _user;
    engine::HandlerId _startedLevelsHandler = 0;
    engine::HandlerId _fetchHandler = 0;
    bool _subscribedToFetch = false;
};

}  // namespace Client::Managers
