#pragma once

namespace Orvanta::Analytics::Tools {

// The device's battery, processor and graphics temperatures in degrees Celsius, from the maker's native
// temperature plug-in, made on first use; -1 for every reading when the plug-in cannot be made or a reading
// fails. Main thread only.
class TemperatureTool {
  public:
    static float GetBatteryTemperature();
    static float GetCpuTemperature();
    static float GetGpuTemperature();
};

}  // namespace Orvanta::Analytics::Tools
