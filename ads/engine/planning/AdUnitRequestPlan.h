#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/AnalyticsEventRecorder.h"

namespace Orvanta::AdsEngine {

// One ad unit the planning server asks for: which network's unit, at which expected price (micros), in which
// order.
struct AdUnitRequest {
    std::int32_t Priority = 0;
    std::string NetworkCode;
    std::string AdUnitId;
    double Price = 0;
    std::string Tag;

    // The platform name of the unit that serves the network code; a name no unit has for any other code.
    std::string_view PlatformName() const;
    bool operator==(const AdUnitRequest&) const = default;
};

// A value the server hands back: attached to the next impressions and/or sent with the next request.
struct CustomAnalyticsParameter {
    std::string Key;
    Analytics::ParameterValue Value;
    bool IncludeInImpressions = false;
    bool SendBack = false;
    bool operator==(const CustomAnalyticsParameter&) const = default;
};

struct AdUnitRequestPlan {
    std::vector<AdUnitRequest> Requests;
    std::vector<CustomAnalyticsParameter> CustomParameters;

    // The parameters to attach to impressions.
    Analytics::EventParameters ImpressionParameters() const;
    bool operator==(const AdUnitRequestPlan&) const = default;
};

// Reads the server's answer: {"requests": [{"priority", "network", "ad_unit_id", "price", "tag"}],
// "custom_parameters": [{"key", "value", "include", "send_back"}]}. Nothing when the text does not hold one.
std::optional<AdUnitRequestPlan> ReadAdUnitRequestPlan(std::string_view text);

// A parameter value as a form field's text.
std::string ParameterText(const Analytics::ParameterValue& value);

}  // namespace Orvanta::AdsEngine
