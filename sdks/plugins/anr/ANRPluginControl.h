#pragma once

#include <map>
#include <optional>
#include <string>

#include "sdks/plugins/Activity.h"
#include "sdks/plugins/NativePluginControl.h"

namespace sdks::plugins {

// The test control of the watchdog plug-in, one per App.
class ANRPluginControl : public NativePluginControl {
  public:
    static ANRPluginControl& Current();

    const std::optional<Activity>& ConstructedWith() const { return _activity; }
    bool Started() const { return _started; }
    // The last value given for each key.
    const std::map<std::string, std::string, std::less<>>& Params() const { return _params; }

  private:
    friend class ANRPlugin;

    std::optional<Activity> _activity;
    bool _started = false;
    std::map<std::string, std::string, std::less<>> _params;
};

}  // namespace sdks::plugins
