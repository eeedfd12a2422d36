#pragma once

#include <functional>
#include <memory>

#include "engine/event/Event.h"
#include "platform/consent/IConsentAdsController.h"

namespace Orvanta::Legal {

// The base of every consent platform: the four questions OrvantaLegal forwards, the form events it hands
// over, and the hand-over to advertising once consent allows the ad networks to start.
class AConsentPlatform {
  public:
    virtual ~AConsentPlatform() = default;

    // Filled by the container.
    std::shared_ptr<IConsentAdsController> AdsController;
    // Copies of OrvantaLegal's events taken when consent is prepared; each may be empty.
    std::function<void(bool)> OnConsentRegionChanged;
    std::function<void()> OnConsentFormLoaded;
    std::function<void()> OnConsentFormShown;
    std::function<void()> OnConsentFormClosed;

    virtual bool IsConsentRegion() = 0;
    virtual bool IsConsentNeed() = 0;
    virtual void PrepareConsent() = 0;
    virtual void ShowConsent(std::function<void(bool)> onSuccess) = 0;
    virtual void ShowConsentFromSettings(std::function<void(bool)> onSuccess) = 0;

    // Starts the ad networks unless they already are; once they are, OnInitializeAds passes the consent state
    // and starts ads.
    void StartInternalInitializeAd();
    void OnInitializeAds();

  protected:
    // The consent state handed to the ad networks: outside a consent region there is nothing to refuse.
    virtual bool IsAdsConsentGiven() { return !IsConsentRegion(); }

    void RaiseConsentRegionChanged(bool required) const;
    void RaiseConsentFormLoaded() const;
    void RaiseConsentFormShown() const;
    void RaiseConsentFormClosed() const;

  private:
    engine::HandlerId _initializeHandler = 0;
};

}  // namespace Orvanta::Legal
