#pragma once

#include <string>

namespace sdks::plugins {

// The maker's locale plug-in, native class "com.orvanta.LocaleTool". On the desktop the locale is the
// machine's (from the environment, "en_US" when it names none). Main thread only.
class LocaleTool {
  public:
    // The device locale, such as "en_US".
    static std::string GetLocale();
};

}  // namespace sdks::plugins
