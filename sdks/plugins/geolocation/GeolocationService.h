#pragma once

#include <optional>
#include <string>

namespace sdks::plugins {

// The maker's geolocation plug-in, native class "com.orvanta.geolocation.GeolocationService". The desktop
// has no location service and answers nothing. Main thread only.
class GeolocationService {
  public:
    // The two-letter country code, or none when the device does not know it.
    static std::optional<std::string> getCountryCode();
};

}  // namespace sdks::plugins
