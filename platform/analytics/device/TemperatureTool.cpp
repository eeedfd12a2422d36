/*
 * Reads the three temperatures through one plug-in object kept in the current App's local state.
 * The getters differ only in the plug-in method they hand to Read, which turns a missing plug-in
 * or an exception into -1.
 */
#include "platform/analytics/device/TemperatureTool.h"

#include <exception>
#include <memory>

#include "engine/loop/App.h"
#include "sdks/plugins/temperature/TemperatureTool.h"

namespace Orvanta::Analytics::Tools {
namespace {

using Plugin = sdks::plugins::TemperatureTool;

struct ToolState {
    bool created = false;
    std::unique_ptr<Plugin> plugin;
};

const Plugin* ThePlugin() {
    ToolState& state = engine::App::Current().Local<ToolState>();
    if (!state.created) {
        // Set before the attempt, so a constructor that throws is not tried again on later
        // readings in the same App.
        state.created = true;
        try {
            state.plugin = std::make_unique<Plugin>(sdks::plugins::CurrentActivity());
        } catch (const std::exception&) {
            state.plugin.reset();
        }
    }
    return state.plugin.get();
}

float Read(float (Plugin::*reading)() const) {
    const Plugin* plugin = ThePlugin();
    if (!plugin)
        return -1;
    try {
        return (plugin->*reading)();
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace

float TemperatureTool::GetBatteryTemperature() {
    return Read(&Plugin::getBatteryTemperature);
}

float TemperatureTool::GetCpuTemperature() {
    return Read(&Plugin::getCpuTemperature);
}

float TemperatureTool::GetGpuTemperature() {
    return Read(&Plugin::getGpuTemperature);
}

}  // namespace Orvanta::Analytics::Tools
