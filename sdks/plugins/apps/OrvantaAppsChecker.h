#pragma once

#include <string>

namespace sdks::plugins {

// The maker's app-presence plug-in, native class "com.orvanta.appschecker.OrvantaAppsChecker": whether an
// application that answers a URL scheme is installed. On the desktop none is. Main thread only.
class OrvantaAppsChecker {
  public:
    static bool CheckInstalledAppByUrlScheme(const std::string& urlScheme);
};

}  // namespace sdks::plugins
