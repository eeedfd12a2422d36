#pragma once

#include <functional>

#include "engine/event/Event.h"

namespace Orvanta::Legal {

// What the consent platforms drive of the ads controller: the gate every interstitial and rewarded
// advertisement asks first, starting the ad networks once consent allows it, and the consent state handed on
// to them. The ads controller (ads/IAdsController.h) implements it.
class IConsentAdsController {
  public:
    // Answers true when an ad may show now. When it answers false it has taken over (a consent form or an
    // error view) and later calls the callback, when one is given, with whether ads may show after all.
    using ConsentGate = std::function<bool(std::function<void(bool)>)>;

    virtual ~IConsentAdsController() = default;

    // Keeps the gate the show operations ask before an interstitial (with its close handling as the callback)
    // and before a rewarded advertisement (with no callback).
    virtual void SetCheckGoogleConsent(ConsentGate gate) = 0;
    // True once the ad networks are initialised.
    virtual bool IsInternalInitialized() const = 0;
    // Starts initialising the ad networks; OnInternalInitialize is raised when they are.
    virtual void InternalInitialize() = 0;
    virtual engine::Event<>& OnInternalInitialize() = 0;
    // Passes the consent state on to the ad platform.
    virtual void SetConsentState(bool consent) = 0;
    // Once initialised and not yet started, starts ads.
    virtual void ActivateAds() = 0;
    // Whether windows hide the banner; the banner is updated when the value changes.
    virtual void SetWindowsHidden(bool hidden) = 0;
};

}  // namespace Orvanta::Legal
