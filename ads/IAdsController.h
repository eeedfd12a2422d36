#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ads/RewardResult.h"
#include "core/tools/IAdsSessionState.h"
#include "engine/event/Event.h"
#include "platform/analytics/AdInfo.h"
#include "platform/consent/IConsentAdsController.h"

namespace Orvanta::Ads {

// The program's view of advertising. The session tracking reads its two state flags through the core's
// IAdsSessionState; the consent platforms gate and start advertising through IConsentAdsController.
class IAdsController : public Core::Tools::IAdsSessionState, public Legal::IConsentAdsController {
  public:
    using Core::Tools::IAdsSessionState::IsInternalInitialized;

    // --- The banner ---
    // SetWindowsHidden (IConsentAdsController) is the windows' permission for the banner: the window manager
    // passes the IsShowBanner flag of the window that is or becomes topmost after every open, close and
    // replace. The banner shows only while the last flag received is true and the controller's own banner
    // conditions hold.
    // The banner's height in the units of a canvas that is canvasHeight units high.
    virtual float GetBannerHeight(float canvasHeight) const = 0;
    virtual bool IsBannerEnabled() const = 0;
    // Raised with the new state when the banner is enabled or disabled.
    virtual engine::Event<bool>& OnBannerEnableChange() = 0;

    // --- Interstitials and rewarded advertisements ---
    // Shows an interstitial of the placement when the controller allows one, and says whether it did.
    // closeCallback (may be empty) is called exactly once: with true when the shown interstitial closes, or
    // at once with false when none is shown.
    virtual bool ShowInterstitial(std::string_view placement, std::function<void(bool)> closeCallback,
                                  bool withPopup) = 0;
    // Shows a rewarded advertisement when the ad rules allow it and calls closeCallback exactly once: at once
    // with DisabledVideo when rewarded ads are off or not initialised, NoInternet without a connection,
    // NotReady when none is loaded; otherwise when it closes, Finished when the reward was earned, else
    // Canceled.
    virtual void ShowRewarded(std::string_view placement,
                              std::function<void(RewardResult)> closeCallback) = 0;
    // Shows a rewarded advertisement, or an interstitial in its place, and calls back exactly once with how
    // it ended.
    virtual void ShowRewardedOrInter(std::string_view placement,
                                     std::function<void(RewardResult)> callback) = 0;
    // The pause between two interstitials for every placement without a pause of its own, in the unit of
    // the controller's interstitial delay; a negative delay is kept as 0.
    virtual void SetDefaultInterstitialDelay(int delay) = 0;

    // Raised on the main thread just before an interstitial or a rewarded advertisement shows; the watchdog
    // marks the time up to its closed event as advertising. A controller without an ad platform never
    // raises them.
    engine::Event<>& OnBeforeInterstitialShow() { return _beforeInterstitialShow; }
    engine::Event<>& OnBeforeRewardShow() { return _beforeRewardShow; }
    // Full-screen ads shown and closed, raised on the main thread; a shown or impression event of an ad comes
    // before its closed event. The music pauses on them.
    engine::Event<const AdInfo&>& OnInterstitialShown() { return _interstitialShown; }
    engine::Event<const AdInfo&>& OnRewardedShown() { return _rewardedShown; }
    // The ad and its placement.
    engine::Event<const AdInfo&, const std::string&>& OnInterstitialImpressionTracked() {
        return _interstitialImpressionTracked;
    }
    engine::Event<const AdInfo&, const std::string&>& OnRewardedImpressionTracked() {
        return _rewardedImpressionTracked;
    }
    engine::Event<const AdInfo&>& OnInterstitialClosed() { return _interstitialClosed; }
    engine::Event<const AdInfo&>& OnRewardedClosed() { return _rewardedClosed; }

  private:
    engine::Event<> _beforeInterstitialShow;
    engine::Event<> _beforeRewardShow;
    engine::Event<const AdInfo&> _interstitialShown;
    engine::Event<const AdInfo&> _rewardedShown;
    engine::Event<const AdInfo&, const std::string&> _interstitialImpressionTracked;
    engine::Event<const AdInfo&, const std::string&> _rewardedImpressionTracked;
    engine::Event<const AdInfo&> _interstitialClosed;
    engine::Event<const AdInfo&> _rewardedClosed;
};

}  // namespace Orvanta::Ads
