#pragma once

namespace Orvanta::Ads {

// The program's view of advertising.
class IAdsController {
  public:
    virtual ~IAdsController() = default;

    // The controller has finished its own initialisation.
    virtual bool IsInternalInitialized() const = 0;
    // A full-screen advertisement is on screen: from the start of its show until its completion callback.
    virtual bool IsHideApplicationByAds() const = 0;
};

}  // namespace Orvanta::Ads
