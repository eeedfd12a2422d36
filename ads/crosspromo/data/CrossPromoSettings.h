#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace Orvanta::CrossPromo {

// The service's addresses and the pass phrase of its documents, settings of the build (the packaged asset
// "CrossPromoSettings"), one set per App. The documents' encryption is obfuscation, not secrecy: the phrase
// ships with every copy of the game. It is never logged. With no API root nothing is requested.
struct CrossPromoSettings {
    // The service's API root, ending in "/api/v1".
    std::string ApiRoot;
    // The built-in content-server base addresses, each ending in "/".
    std::vector<std::string> ContentServers;
    std::string PassPhrase;

    static constexpr auto JsonFields() {
        using engine::json::Field;
        return std::tuple{Field{"ApiRoot", &CrossPromoSettings::ApiRoot},
                          Field{"ContentServers", &CrossPromoSettings::ContentServers},
                          Field{"PassPhrase", &CrossPromoSettings::PassPhrase}};
    }

    static CrossPromoSettings& Current();
};

}  // namespace Orvanta::CrossPromo
