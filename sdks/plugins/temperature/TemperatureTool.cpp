/*
 * Answers temperatures from the current App's control, which is looked up on every call. The tool
 * holds no reading itself, so values set after it was made still show.
 */
#include "sdks/plugins/temperature/TemperatureTool.h"

#include "engine/loop/App.h"
#include "sdks/plugins/temperature/TemperatureToolControl.h"

namespace sdks::plugins {

TemperatureToolControl& TemperatureToolControl::Current() {
    return engine::App::Current().Local<TemperatureToolControl>();
}

// The activity is not used; construction only gives a scripted failure its chance to throw.
TemperatureTool::TemperatureTool(const Activity&) {
    TemperatureToolControl::Current().ThrowIfFailing("TemperatureTool construction");
}

// Checks for failure again, so a tool made earlier also throws once failures are scripted.
float TemperatureTool::getBatteryTemperature() const {
    auto& control = TemperatureToolControl::Current();
    control.ThrowIfFailing("TemperatureTool.getBatteryTemperature");
    return control.Battery();
}

float TemperatureTool::getCpuTemperature() const {
    auto& control = TemperatureToolControl::Current();
    control.ThrowIfFailing("TemperatureTool.getCpuTemperature");
    return control.Cpu();
}

float TemperatureTool::getGpuTemperature() const {
    auto& control = TemperatureToolControl::Current();
    control.ThrowIfFailing("TemperatureTool.getGpuTemperature");
    return control.Gpu();
}

}  // namespace sdks::plugins
