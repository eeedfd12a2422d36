/*
 * Records what the plug-in was told in the App's one control, since the plug-in object itself
 * holds no state. Two objects made in one App therefore share parameters and the started flag.
 */
#include "sdks/plugins/anr/ANRPlugin.h"

#include <string>

#include "engine/loop/App.h"
#include "sdks/common/StandInLog.h"
#include "sdks/plugins/anr/ANRPluginControl.h"

namespace sdks::plugins {

ANRPluginControl& ANRPluginControl::Current() {
    return engine::App::Current().Local<ANRPluginControl>();
}

ANRPlugin::ANRPlugin(const Activity& activity) {
    auto& control = ANRPluginControl::Current();
    // Checked before the activity is stored, so a failed construction leaves ConstructedWith as it
    // was.
    control.ThrowIfFailing("ANRPlugin construction");
    control._activity = activity;
}

void ANRPlugin::startWatchdog() {
    auto& control = ANRPluginControl::Current();
    control.ThrowIfFailing("ANRPlugin.startWatchdog");
    control._started = true;
    LogStandIn("ANRPlugin", "watchdog started");
}

void ANRPlugin::setParam(std::string_view key, std::string_view value) {
    auto& control = ANRPluginControl::Current();
    control.ThrowIfFailing("ANRPlugin.setParam");
    // A repeated key replaces its value, where a plain insert would keep the first.
    control._params.insert_or_assign(std::string(key), std::string(value));
}

}  // namespace sdks::plugins
