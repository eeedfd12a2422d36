/*
 * Looks a URL scheme up in the set held by the App's control and logs the question there.
 */
#include "sdks/plugins/apps/OrvantaAppsChecker.h"

#include "engine/loop/App.h"
#include "sdks/plugins/apps/OrvantaAppsCheckerControl.h"

namespace sdks::plugins {

OrvantaAppsCheckerControl& OrvantaAppsCheckerControl::Current() {
    return engine::App::Current().Local<OrvantaAppsCheckerControl>();
}

bool OrvantaAppsChecker::CheckInstalledAppByUrlScheme(const std::string& urlScheme) {
    auto& control = OrvantaAppsCheckerControl::Current();
    control.ThrowIfFailing("OrvantaAppsChecker.CheckInstalledAppByUrlScheme");
    // Recorded after the failure check and before the lookup: schemes not found are listed, calls
    // that throw are not.
    control._checked.push_back(urlScheme);
    return control._installed.contains(urlScheme);
}

}  // namespace sdks::plugins
