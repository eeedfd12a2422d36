#pragma once

#include <string>
#include <tuple>

#include "engine/json/JsonRecord.h"
#include "engine/tasks/Task.h"

namespace Orvanta::Core::Tools {

// The settings of the IP-geolocation web service: its address (its root path is asked) and its access
// token. The build gives them through a configuration asset of this record; while the address is empty the
// service is not asked. The token is never logged.
struct GeoToolConfig {
    std::string ServiceUrl;
    std::string AccessToken;

    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"ServiceUrl", &GeoToolConfig::ServiceUrl},
                          engine::json::Field{"AccessToken", &GeoToolConfig::AccessToken}};
    }
};

// The player's two-letter country code: the native geolocation plug-in's answer, else the IP-geolocation
// service's, else the device's region. Found once per run and kept. Main thread only.
class GeoTool {
  public:
    GeoTool() = delete;

    // The code when it is known; otherwise starts the search without waiting and gives the empty text.
    static std::string GetCountryCode();
    // Starts the search unless a service request is running, then waits until a code (perhaps the empty
    // text) has been found, and gives it.
    static engine::Task<std::string> GetCountryCodeAsync();
    // Finds the code. The service's answer counts only when its location.country.code is two letters; when
    // neither the plug-in nor the service gives a code, the device's region is taken, or the empty text when
    // that cannot be read.
    static engine::Task<std::string> RequestCountryCode();
    static void Configure(GeoToolConfig config);
};

}  // namespace Orvanta::Core::Tools
