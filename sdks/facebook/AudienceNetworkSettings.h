#pragma once

#include <string>
#include <vector>

namespace sdks::facebook {

// The audience network's settings class on the device ("com.facebook.ads.AdSettings"). The stand-in records
// each call in the App's FacebookControl.
class AudienceNetworkSettings {
  public:
    // Its static method "setDataProcessingOptions", with the list as its one argument.
    static void SetDataProcessingOptions(std::vector<std::string> options);
};

}  // namespace sdks::facebook
