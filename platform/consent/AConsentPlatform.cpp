/*
 * Starts the ad networks through the ads controller and, when it reports them initialised, passes
 * on the consent state and activates ads. The Raise methods forward the form events to whichever
 * callbacks are set.
 */
#include "platform/consent/AConsentPlatform.h"

#include <utility>

#include "engine/log/Log.h"

namespace Orvanta::Legal {

void AConsentPlatform::StartInternalInitializeAd() {
    if (!AdsController) {
        engine::Log::Warning("[Consent] No ads controller to start advertising with");
        return;
    }
    // A non-zero handler means a start is already under way, so a second call neither subscribes
    // nor initialises again.
    if (AdsController->IsInternalInitialized() || _initializeHandler)
        return;
    engine::Log::Info("[Consent] Consent allows advertising: starting the ad networks");
    // Subscribed first, so an event raised inside InternalInitialize is not missed.
    _initializeHandler = AdsController->OnInternalInitialize().Add([this] { OnInitializeAds(); });
    AdsController->InternalInitialize();
}

void AConsentPlatform::OnInitializeAds() {
    bool consent = IsAdsConsentGiven();
    engine::Log::Info(std::string("[Consent] Advertising starts with consent ") +
                      (consent ? "given" : "refused"));
    // The networks get the consent state before ads become active.
    AdsController->SetConsentState(consent);
    AdsController->ActivateAds();
    AdsController->OnInternalInitialize().Remove(std::exchange(_initializeHandler, 0));
}

void AConsentPlatform::RaiseConsentRegionChanged(bool required) const {
    if (OnConsentRegionChanged)
        OnConsentRegionChanged(required);
}

void AConsentPlatform::RaiseConsentFormLoaded() const {
    if (OnConsentFormLoaded)
        OnConsentFormLoaded();
}

void AConsentPlatform::RaiseConsentFormShown() const {
    if (OnConsentFormShown)
        OnConsentFormShown();
}

void AConsentPlatform::RaiseConsentFormClosed() const {
    if (OnConsentFormClosed)
        OnConsentFormClosed();
}

}  // namespace Orvanta::Legal
