#pragma once

#include <string>
#include <string_view>

namespace sdks::plugins {

// The IP-geolocation web service's answer for a country, in the shape the game reads
// (location.country.code): {"location":{"country":{"code":"US"}}}. For stand-in services, such as a test's
// loopback server.
std::string IpGeolocationAnswer(std::string_view countryCode);

}  // namespace sdks::plugins
