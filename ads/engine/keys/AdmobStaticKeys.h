#pragma once

#include <string>
#include <tuple>

#include "engine/json/JsonRecord.h"
#include "engine/resources/DataAsset.h"

namespace Orvanta::AdsEngine {

// The backfill's three interstitial ad units (high, middle and low price floors) per platform, valued by the
// build's configuration (the packaged asset "AdmobStaticKeys" names the ads SDK stand-in's ad units). The
// engine reads the Android set.
struct AdmobStaticKeys : engine::DataAsset {
    std::string InterHighAndroid;
    std::string InterMidAndroid;
    std::string InterLowAndroid;
    std::string InterHighIos;
    std::string InterMidIos;
    std::string InterLowIos;

    const std::string& InterHigh() const { return InterHighAndroid; }
    const std::string& InterMid() const { return InterMidAndroid; }
    const std::string& InterLow() const { return InterLowAndroid; }

    static constexpr auto JsonFields() {
        using engine::json::Field;
        return std::tuple{Field{"InterHighAndroid", &AdmobStaticKeys::InterHighAndroid},
                          Field{"InterMidAndroid", &AdmobStaticKeys::InterMidAndroid},
                          Field{"InterLowAndroid", &AdmobStaticKeys::InterLowAndroid},
                          Field{"InterHighIos", &AdmobStaticKeys::InterHighIos},
                          Field{"InterMidIos", &AdmobStaticKeys::InterMidIos},
                          Field{"InterLowIos", &AdmobStaticKeys::InterLowIos}};
    }
};

}  // namespace Orvanta::AdsEngine
