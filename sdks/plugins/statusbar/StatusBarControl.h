#pragma once

#include <optional>

#include "sdks/plugins/Activity.h"
#include "sdks/plugins/NativePluginControl.h"

namespace sdks::plugins {

// The test control of the status-bar plug-in, one per App.
class StatusBarControl : public NativePluginControl {
  public:
    static StatusBarControl& Current();

    void SetHeight(int pixels) { _height = pixels; }
    int Initializations() const { return _initializations; }
    const std::optional<Activity>& InitializedActivity() const { return _activity; }
    // The bar's state after the last calls: shown or hidden, and its theme.
    bool Active() const { return _active; }
    int Theme() const { return _theme; }
    int SetActiveCalls() const { return _setActiveCalls; }

  private:
    friend class StatusBar;

    int _height = 0;
    int _initializations = 0;
    std::optional<Activity> _activity;
    bool _active = true;
    int _theme = 0;
    int _setActiveCalls = 0;
};

}  // namespace sdks::plugins
