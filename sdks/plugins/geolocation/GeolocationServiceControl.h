#pragma once

#include <optional>
#include <string>

#include "sdks/plugins/NativePluginControl.h"

namespace sdks::plugins {

// The test control of the geolocation plug-in, one per App.
class GeolocationServiceControl : public NativePluginControl {
  public:
    static GeolocationServiceControl& Current();

    void SetCountryCode(std::optional<std::string> code) { _countryCode = std::move(code); }
    const std::optional<std::string>& CountryCode() const { return _countryCode; }
    int Calls() const { return _calls; }

  private:
    friend class GeolocationService;

    std::optional<std::string> _countryCode;
    int _calls = 0;
};

}  // namespace sdks::plugins
