#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/consent/ConsentViews.h"

namespace Orvanta::Legal {

// The entry point through which the program asks for privacy consent before advertising starts. The
// privacy-regulation step comes first: the gate decides whether the game's window must be shown and, once
// the step has ended, onGdprSuccessAccepted is called once with whether the preference under the gate's key
// holds 1. This build's gate never asks for the window (there is no regulation platform), so the step ends
// inside Initialize; the consent platform that would follow is not part of it. The state belongs to the
// current App. Main thread only.
class OrvantaLegal {
  public:
    // Keeps the views, the blocked-flow flag and the day count for the consent platform; subscribes to the
    // window's accept event when a window is given; then runs the privacy-regulation step.
    static void Initialize(std::shared_ptr<IGdprPlatformView> gdprWindow, std::shared_ptr<IErrorView> errorWindow,
                           bool isConsentBlockFlow, std::function<std::int32_t()> cmpDays,
                           std::string overrideGdprKey, std::function<void()> onGdprShouldShow,
                           std::function<void(bool)> onGdprSuccessAccepted);
};

}  // namespace Orvanta::Legal
