/*
 * Holds the settings that MaxAdUnit reads at start-up and in its rewarded and banner calls, filled
 * from JSON through the table in JsonFields.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/resources/DataAsset.h"

namespace Orvanta::AdsEngine {

// The mediation network's SDK key and ad-unit ids, valued by the build's configuration (the packaged asset
// "ApplovinKeys" names the MAX stand-in's ad units).
struct ApplovinKeys : engine::DataAsset {
    std::string ApplovinSdkKey;
    std::string InterstitialKey;
    std::string RewardedKey;
    std::string BannerKey;
    bool EnableVerboseLogging = false;
    // On a development platform this puts the device's own id in place of TestDevices; when that
    // id is empty, TestDevices is used after all.
    bool SetDeviceAsTestAutomatically = false;
    std::vector<std::string> TestDevices;
    bool IsMuted = false;

    // Pairs each JSON name with its member. A new setting needs an entry here too, or the JSON
    // will not reach it.
    static constexpr auto JsonFields() {
        using engine::json::Field;
        return std::tuple{Field{"ApplovinSdkKey", &ApplovinKeys::ApplovinSdkKey},
                          Field{"InterstitialKey", &ApplovinKeys::InterstitialKey},
                          Field{"RewardedKey", &ApplovinKeys::RewardedKey},
                          Field{"BannerKey", &ApplovinKeys::BannerKey},
                          Field{"EnableVerboseLogging", &ApplovinKeys::EnableVerboseLogging},
                          Field{"SetDeviceAsTestAutomatically", &ApplovinKeys::SetDeviceAsTestAutomatically},
                          Field{"TestDevices", &ApplovinKeys::TestDevices},
                          Field{"IsMuted", &ApplovinKeys::IsMuted}};
    }
};

}  // namespace Orvanta::AdsEngine
