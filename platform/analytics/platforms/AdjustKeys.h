#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/resources/DataAsset.h"

namespace Orvanta::Analytics {

// The packaged asset "AdjustKeys": the app token the attribution service issued for each store, and the
// service's domains in order of preference. They are deployment settings: they live in this asset only and
// are never logged.
class AdjustKeys : public engine::DataAsset {
  public:
    static constexpr const char* kAssetName = "AdjustKeys";

    std::string GooglePlayKey;
    std::string IosKey;
    std::string HuaweiKey;
    std::vector<std::string> UrlStrategyDomains;

    static constexpr auto JsonFields() {
        using engine::json::Field;
        return std::tuple{Field{"GooglePlayKey", &AdjustKeys::GooglePlayKey},
                          Field{"IosKey", &AdjustKeys::IosKey}, Field{"HuaweiKey", &AdjustKeys::HuaweiKey},
                          Field{"UrlStrategyDomains", &AdjustKeys::UrlStrategyDomains}};
    }

    // Registers the asset type "AdjustKeys" with the packaged resources of the current App.
    static void RegisterAssetType();
};

}  // namespace Orvanta::Analytics
