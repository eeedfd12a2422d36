/*
 * Builds the nested JSON answer through the JSON library, which escapes the code if needed.
 */
#include "sdks/plugins/geolocation/IpGeolocationAnswer.h"

#include "engine/json/Json.h"

namespace sdks::plugins {

std::string IpGeolocationAnswer(std::string_view countryCode) {
    return engine::json::Dump({{"location", {{"country", {{"code", std::string(countryCode)}}}}}});
}

}  // namespace sdks::plugins
