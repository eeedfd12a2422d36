#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ads/crosspromo/provider/ICreativeData.h"
#include "ads/crosspromo/provider/IVideoCreativeView.h"
#include "engine/tasks/Task.h"

namespace Orvanta::Ads {
class IAdsController;
}  // namespace Orvanta::Ads

namespace Orvanta::CrossPromo {

// Cross-promotion as the ad engine's unit reaches it.
class ICrossPromoSdkProvider {
  public:
    virtual ~ICrossPromoSdkProvider() = default;

    // Starts cross-promotion, following the controller's interstitials (may be null).
    virtual void Initialize(Ads::IAdsController* adsController) = 0;
    // The rewarded request, and the interstitial request with a revenue floor; null when none is ready.
    virtual engine::Task<std::shared_ptr<ICreativeData>> LoadVideoCreative() = 0;
    virtual engine::Task<std::shared_ptr<ICreativeData>> LoadVideoCreative(double floor) = 0;
    // The view shown, or null.
    virtual std::shared_ptr<IVideoCreativeView> ShowInterstitial(
        const std::shared_ptr<ICreativeData>& creativeData) = 0;
    // May choose a creative when the given one holds none, and stores it in the same object.
    virtual std::shared_ptr<IVideoCreativeView> ShowRewardedVideo(
        std::shared_ptr<ICreativeData>& creativeData) = 0;
    virtual std::optional<std::map<std::string, std::string>> GetAdditionalParams() = 0;
    virtual void SetCrossPromoIsChurn(bool value) = 0;
    virtual bool GetCrossPromoIsChurn() = 0;
};

}  // namespace Orvanta::CrossPromo
