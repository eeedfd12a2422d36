#pragma once

#include <tuple>
#include <utility>

#include "ads/IAdsController.h"
#include "core/tools/IAdsSessionState.h"

namespace Orvanta::Ads {

// The ads controller of a build without an ad platform: it never initialises and never shows an
// advertisement. Every request is logged with its placement and answered at once, as nothing shown.
class AdsDefaultController : public IAdsController {
  public:
    using Interfaces = std::tuple<IAdsController, Core::Tools::IAdsSessionState, Legal::IConsentAdsController>;

    bool IsInternalInitialized() const override { return false; }
    // --- Consent: the gate is kept, the networks never start, so OnInternalInitialize is never raised ---
    void SetCheckGoogleConsent(ConsentGate gate) override { _consentGate = std::move(gate); }
    void InternalInitialize() override {}
    engine::Event<>& OnInternalInitialize() override { return _onInternalInitialize; }
    void SetConsentState(bool consent) override { _consentState = consent; }
    void ActivateAds() override {}
    bool ConsentState() const { return _consentState; }
    bool IsHideApplicationByAds() const override { return false; }

    // Calls back with false; returns false.
    bool ShowInterstitial(std::string_view placement, std::function<void(bool)> closeCallback,
                          bool withPopup) override;
    // Both call back with DisabledVideo.
    void ShowRewarded(std::string_view placement, std::function<void(RewardResult)> closeCallback) override;
    void ShowRewardedOrInter(std::string_view placement, std::function<void(RewardResult)> callback) override;
    // Kept, although no interstitial is ever shown.
    void SetDefaultInterstitialDelay(int delay) override {
        _defaultInterstitialDelay = delay < 0 ? 0 : delay;
    }
    int DefaultInterstitialDelay() const { return _defaultInterstitialDelay; }

    // --- The banner: never enabled, so it has no height ---
    void SetWindowsHidden(bool hidden) override { _windowsAllowBanner = hidden; }
    float GetBannerHeight(float canvasHeight) const override { return 0; }
    bool IsBannerEnabled() const override { return false; }
    engine::Event<bool>& OnBannerEnableChange() override { return _onBannerEnableChange; }
    // The last flag the window manager passed.
    bool WindowsAllowBanner() const { return _windowsAllowBanner; }

    // The default pause between two interstitials before anyone sets it.
    static constexpr int kStartingInterstitialDelay = 30;

  private:
    ConsentGate _consentGate;
    bool _consentState = false;
    engine::Event<> _onInternalInitialize;
    bool _windowsAllowBanner = false;
    int _defaultInterstitialDelay = kStartingInterstitialDelay;
    engine::Event<bool> _onBannerEnableChange;
};

}  // namespace Orvanta::Ads
