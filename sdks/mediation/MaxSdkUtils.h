#pragma once

namespace sdks::mediation {

// Device helpers of the ad mediation SDK. The whole game decides tablet or phone through IsTablet.
class MaxSdkUtils {
  public:
    // On the desktop, the screen facts' rule: the shorter side is at least 600 density-independent pixels.
    static bool IsTablet();
};

}  // namespace sdks::mediation
