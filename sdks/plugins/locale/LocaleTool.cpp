/*
 * Returns the locale held by the App's control, which starts as the machine's.
 */
#include "sdks/plugins/locale/LocaleTool.h"

#include "engine/loop/App.h"
#include "engine/platform/DeviceInfo.h"
#include "sdks/plugins/locale/LocaleToolControl.h"

namespace sdks::plugins {

// The machine is asked once, when the control is made; afterwards only SetLocale changes the
// answer.
LocaleToolControl::LocaleToolControl()
    : _locale(engine::ReadDesktopDeviceInfo(engine::App::Current().ProductName()).locale) {}

LocaleToolControl& LocaleToolControl::Current() {
    return engine::App::Current().Local<LocaleToolControl>();
}

std::string LocaleTool::GetLocale() {
    auto& control = LocaleToolControl::Current();
    control.ThrowIfFailing("LocaleTool.GetLocale");
    return control.Locale();
}

}  // namespace sdks::plugins
