#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "sdks/adjust/AdjustRecords.h"

namespace Orvanta::Analytics {

// The attribution of the install as the analytics keep it (in the preference "ov.an.at"), made from the
// attribution service's record.
struct AttributionData {
    std::string Network;
    std::string Campaign;
    std::string CreativeId;
    std::string AdGroup;
    std::string ClickLabel;
    std::string TrackerToken;
    std::string TrackerName;
    std::string CostType;
    std::optional<double> CostAmount;
    std::string CostCurrency;
    // The service's raw answer, an object.
    engine::json::Document JsonResponse = engine::json::Document::object();
    std::string FbInstallReferrer;

    static AttributionData FromRecord(const sdks::adjust::AdjustAttribution& record);

    // One JSON object without indentation, keys the member names in this order, an absent cost as null.
    std::string ToString() const;
    // Reads that form back; none for anything else (not JSON, not an object, a member of the wrong kind).
    // Members that are missing or null keep their defaults.
    static std::optional<AttributionData> Parse(std::string_view json);

    bool operator==(const AttributionData&) const = default;
};

}  // namespace Orvanta::Analytics
