#pragma once

#include <string_view>

#include "sdks/plugins/Activity.h"

namespace sdks::plugins {

// The maker's watchdog plug-in, native class "com.orvanta.tools.ANRPlugin", an object made with the current
// activity. It reports when the application stops responding, with the parameters it was last given. On the
// desktop it only logs its start and keeps the parameters. Main thread only.
class ANRPlugin {
  public:
    // Throws SdkError when the control makes the plug-in fail, as a missing class does.
    explicit ANRPlugin(const Activity& activity);

    void startWatchdog();
    void setParam(std::string_view key, std::string_view value);
};

}  // namespace sdks::plugins
