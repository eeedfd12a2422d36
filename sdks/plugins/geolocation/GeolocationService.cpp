/*
 * Returns the country code held by the App's control, counting each call on the way.
 */
#include "sdks/plugins/geolocation/GeolocationService.h"

#include "engine/loop/App.h"
#include "sdks/plugins/geolocation/GeolocationServiceControl.h"

namespace sdks::plugins {

GeolocationServiceControl& GeolocationServiceControl::Current() {
    return engine::App::Current().Local<GeolocationServiceControl>();
}

std::optional<std::string> GeolocationService::getCountryCode() {
    auto& control = GeolocationServiceControl::Current();
    // Counted before the failure check, so Calls includes the calls that throw.
    ++control._calls;
    control.ThrowIfFailing("GeolocationService.getCountryCode");
    return control.CountryCode();
}

}  // namespace sdks::plugins
