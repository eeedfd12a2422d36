#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/resources/DataAsset.h"
#include "platform/consent/tcf/VendorList.h"

namespace Orvanta::Legal::Tcf {

// The packaged vendor list the consent platform counts purposes by: versions, the time stamp (Unix
// milliseconds) and the purposes. Packaged as "TcfConfig" (type "TcfScriptable").
struct TcfScriptable : engine::DataAsset {
    static constexpr const char* kAssetName = "TcfConfig";

    std::int32_t GvlSpecificationVersion = 0;
    std::int32_t VendorListVersion = 0;
    std::int32_t TcfPolicyVersion = 0;
    std::int64_t LastUpdated = 0;
    std::vector<Purpose> Purposes;

    static constexpr auto JsonFields() {
        return std::tuple{
            engine::json::Field{"GvlSpecificationVersion", &TcfScriptable::GvlSpecificationVersion},
            engine::json::Field{"VendorListVersion", &TcfScriptable::VendorListVersion},
            engine::json::Field{"TcfPolicyVersion", &TcfScriptable::TcfPolicyVersion},
            engine::json::Field{"LastUpdated", &TcfScriptable::LastUpdated},
            engine::json::Field{"Purposes", &TcfScriptable::Purposes}};
    }

    // Makes the asset type known to the packaged resources of the current App.
    static void RegisterAssetType();
};

}  // namespace Orvanta::Legal::Tcf
