#pragma once

#include <string>
#include <tuple>

#include "engine/json/JsonRecord.h"
#include "engine/resources/DataAsset.h"

namespace Orvanta::AdsEngine {

// The ironSource app keys, valued by the build's configuration (the asset type "IronsourceKeys"; nothing here
// packages one, as no ironSource network is built).
struct IronsourceKeys : engine::DataAsset {
    std::string IosKey;
    std::string AndroidKey;

    // The Android key, as every key getter answers.
    const std::string& AppKey() const { return AndroidKey; }

    static constexpr auto JsonFields() {
        using engine::json::Field;
        return std::tuple{Field{"IosKey", &IronsourceKeys::IosKey},
                          Field{"AndroidKey", &IronsourceKeys::AndroidKey}};
    }
};

}  // namespace Orvanta::AdsEngine
