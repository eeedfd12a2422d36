#pragma once

#include "sdks/plugins/Activity.h"

namespace sdks::plugins {

// The maker's temperature plug-in, native class "com.orvanta.tools.TemperatureTool", an object made with
// the current activity. Readings are degrees Celsius; on the desktop they are the control's, 25 by default.
// Main thread only.
class TemperatureTool {
  public:
    // Throws SdkError when the control makes the plug-in fail, as a missing class does.
    explicit TemperatureTool(const Activity& activity);

    float getBatteryTemperature() const;
    float getCpuTemperature() const;
    float getGpuTemperature() const;
};

}  // namespace sdks::plugins
