#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Orvanta::Core::Tools {

// The maker's native locale plug-in, the class "com.orvanta.LocaleTool".
class ILocalePlugin {
  public:
    virtual ~ILocalePlugin() = default;
    // "GetLocale": the device locale as language and region, "en_US". Throws when the plug-in fails.
    virtual std::string GetLocale() = 0;
};

// The maker's native geolocation plug-in, the class "com.orvanta.geolocation.GeolocationService".
class IGeolocationPlugin {
  public:
    virtual ~IGeolocationPlugin() = default;
    // "getCountryCode": the player's country code, or nothing when the plug-in does not know it.
    virtual std::optional<std::string> GetCountryCode() = 0;
};

// The current App's handles on the native plug-ins the device tools call. Until one is installed, each is
// this machine's: the locale is the App platform's device locale, and there is no geolocation (it answers
// nothing). Main thread only.
class NativePlugins {
  public:
    static ILocalePlugin& Locale();
    static IGeolocationPlugin& Geolocation();
    static void Install(std::shared_ptr<ILocalePlugin> plugin);
    static void Install(std::shared_ptr<IGeolocationPlugin> plugin);
};

}  // namespace Orvanta::Core::Tools
