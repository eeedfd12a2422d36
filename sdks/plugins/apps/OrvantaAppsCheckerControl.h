#pragma once

#include <set>
#include <string>
#include <vector>

#include "sdks/plugins/NativePluginControl.h"

namespace sdks::plugins {

// The test control of the app-presence plug-in, one per App.
class OrvantaAppsCheckerControl : public NativePluginControl {
  public:
    static OrvantaAppsCheckerControl& Current();

    // The URL schemes of the applications installed.
    void SetInstalled(std::set<std::string> urlSchemes) { _installed = std::move(urlSchemes); }
    // The schemes asked about, in order.
    const std::vector<std::string>& Checked() const { return _checked; }

  private:
    friend class OrvantaAppsChecker;

    std::set<std::string> _installed;
    std::vector<std::string> _checked;
};

}  // namespace sdks::plugins
