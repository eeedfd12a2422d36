#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/event/Event.h"
#include "platform/consent/AConsentPlatform.h"
#include "platform/consent/AGdprPlatform.h"
#include "platform/consent/ConsentViews.h"
#include "platform/consent/IdfaHelper.h"

namespace Orvanta::Legal {

// The entry point through which the program asks for privacy consent before advertising starts.
//
// The privacy-regulation step comes first: the gate decides whether the game's window must be shown; when it
// must, onGdprShouldShow runs and the step waits for the window's accept event. Once the step has ended,
// onGdprSuccessAccepted is called once with whether the gate's preference key holds 1, and consent is
// prepared: the consent platform gets copies of the four events' current handlers (later subscribers are not
// reached) and starts its own flow, which decides when the ad networks start.
//
// The gate is made on first use as a NoGdprPlatform over the key, the consent platform as a
// GoogleConsentPlatform with the error view, blocked-flow flag and day count of the seven-argument
// Initialize (read once, when it is made) and injected through the InstantiateManager. The state belongs to
// the current App. Main thread only.
class OrvantaLegal {
  public:
    // Raised by the consent platform (through the copies PrepareConsent hands it).
    static engine::Event<bool>& OnConsentRegionChanged();
    static engine::Event<>& OnConsentFormLoaded();
    static engine::Event<>& OnConsentFormShown();
    static engine::Event<>& OnConsentFormClosed();

    // Keeps the callbacks and the key, then asks the gate.
    static void Initialize(std::string overrideGdprKey, std::function<void()> onGdprShouldShow,
                           std::function<void(bool)> onGdprSuccessAccepted);
    // Also keeps the window and follows its accept event when one is given.
    static void Initialize(std::shared_ptr<IGdprPlatformView> gdprWindow, std::string overrideGdprKey,
                           std::function<void()> onGdprShouldShow,
                           std::function<void(bool)> onGdprSuccessAccepted);
    // Also keeps the error view, the blocked-flow flag and the day count for the consent platform.
    static void Initialize(std::shared_ptr<IGdprPlatformView> gdprWindow,
                           std::shared_ptr<IErrorView> errorWindow, bool isConsentBlockFlow,
                           std::function<std::int32_t()> cmpDays, std::string overrideGdprKey,
                           std::function<void()> onGdprShouldShow,
                           std::function<void(bool)> onGdprSuccessAccepted);

    static AConsentPlatform& ConsentPlatform();
    static AGdprPlatform& GdprPlatform();

    static bool IsConsentNeed();
    static bool IsConsentRegion();
    static void PrepareConsent();
    static void ShowConsent(std::function<void(bool)> onSuccess);
    static void ShowConsentFromSettings(std::function<void(bool)> onSuccess);

    // The "IdfaHelper" object, made when there is none.
    static Legal::IdfaHelper& IdfaHelper();
    static bool IsIdfaNeed() { return false; }
    static engine::Event<>& OnIdfaRequested();

    // Put another gate or consent platform in place of the one made on first use; tests script them.
    static void UseGdprPlatform(std::shared_ptr<AGdprPlatform> gate);
    static void UseConsentPlatform(std::shared_ptr<AConsentPlatform> platform);
};

}  // namespace Orvanta::Legal
