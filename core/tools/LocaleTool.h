#pragma once

#include <string>

namespace Orvanta::Core::Tools {

// The device locale, as the native locale plug-in reports it ("en_US"). Main thread only.
class LocaleTool {
  public:
    LocaleTool() = delete;

    // The language code, the locale's first two characters ("en"), logged as "Locale: en" and kept for the
    // run once read. Never fails: a plug-in error is reported as a non-fatal error and gives the empty text,
    // and the next call asks again.
    static std::string GetLocale();
    // The region, the locale from its fourth character on ("US"). Throws when the plug-in fails or the
    // locale has no region part.
    static std::string GetRegion();
    // The whole locale text. Throws when the plug-in fails.
    static std::string GetFullLocale();
};

}  // namespace Orvanta::Core::Tools
