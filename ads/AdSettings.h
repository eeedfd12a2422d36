#pragma once

#include <string>
#include <vector>

namespace Orvanta::Ads {

// The bridge to the audience network's data-processing settings.
class AdSettings {
  public:
    // Passes the options to the network's settings class on the device.
    void SetDataProcessingOptions(std::vector<std::string> options);
    // Only the other mobile platform tracks by authorisation; here it has no effect.
    void SetAdvertiserTrackingEnabled(bool) {}
};

}  // namespace Orvanta::Ads
