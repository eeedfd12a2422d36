#pragma once

#include "sdks/plugins/NativePluginControl.h"

namespace sdks::plugins {

// The test control of the temperature plug-in, one per App.
class TemperatureToolControl : public NativePluginControl {
  public:
    static TemperatureToolControl& Current();

    void SetReadings(float battery, float cpu, float gpu) {
        _battery = battery;
        _cpu = cpu;
        _gpu = gpu;
    }
    float Battery() const { return _battery; }
    float Cpu() const { return _cpu; }
    float Gpu() const { return _gpu; }

  private:
    float _battery = 25;
    float _cpu = 25;
    float _gpu = 25;
};

}  // namespace sdks::plugins
