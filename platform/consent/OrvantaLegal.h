#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/consent/AGdprPlatform.h"
#include "platform/consent/ConsentViews.h"

namespace Orvanta::Legal {

// The entry point through which the program asks for privacy consent before advertising starts. The
// privacy-regulation step comes first: the gate decides whether the game's window must be shown; when it
// must, onGdprShouldShow runs and the step waits for the window's accept event. Once the step has ended,
// onGdprSuccessAccepted is called once with whether the gate's preference key holds 1. The gate of this
// build is NoGdprPlatform, which never asks for the window, so the step ends inside Initialize; the consent
// platform that would be prepared next is not part of this build. The state belongs to the current App.
// Main thread only.
class OrvantaLegal {
  public:
    // Keeps the error view, the blocked-flow flag and the day count for the consent platform; subscribes to
    // the window's accept event when a window is given; keeps the callbacks and the key; then asks the gate.
    static void Initialize(std::shared_ptr<IGdprPlatformView> gdprWindow,
                           std::shared_ptr<IErrorView> errorWindow, bool isConsentBlockFlow,
                           std::function<std::int32_t()> cmpDays, std::string overrideGdprKey,
                           std::function<void()> onGdprShouldShow,
                           std::function<void(bool)> onGdprSuccessAccepted);

    // The gate, made on first use as a NoGdprPlatform over the key Initialize was given.
    static AGdprPlatform& GdprPlatform();
    // Puts another gate in place of the one made on first use; tests script the decision with it.
    static void UseGdprPlatform(std::shared_ptr<AGdprPlatform> gate);
};

}  // namespace Orvanta::Legal
