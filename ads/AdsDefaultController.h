#pragma once

#include <tuple>

#include "ads/IAdsController.h"
#include "core/tools/IAdsSessionState.h"

namespace Orvanta::Ads {

// The ads controller of a build without an ad platform: it never initialises and never shows an
// advertisement.
class AdsDefaultController : public IAdsController {
  public:
    using Interfaces = std::tuple<IAdsController, Core::Tools::IAdsSessionState>;

    bool IsInternalInitialized() const override { return false; }
    bool IsHideApplicationByAds() const override { return false; }
};

}  // namespace Orvanta::Ads
