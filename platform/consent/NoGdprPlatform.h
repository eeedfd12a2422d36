#pragma once

#include <functional>
#include <string>

#include "platform/consent/AGdprPlatform.h"

namespace Orvanta::Legal {

// The gate of this build: the privacy-regulation window is never needed.
class NoGdprPlatform : public AGdprPlatform {
  public:
    using AGdprPlatform::AGdprPlatform;

    // Answers false at once.
    void RequestToCheckShouldShowGDPR(std::function<void(bool)> result) override { result(false); }
    void OnGdprClickedAccept() override {}
};

}  // namespace Orvanta::Legal
