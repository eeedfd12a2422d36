/*
 * Reads a plan of ad requests and custom analytics parameters from JSON text, and turns parameter
 * values back into text. Reading is all or nothing: an exception on the way gives no plan instead
 * of half of one.
 */
#include "ads/engine/planning/AdUnitRequestPlan.h"

#include <sstream>

#include "ads/engine/AdsEngineTexts.h"
#include "engine/json/Json.h"
#include "platform/analytics/AnalyticsTools.h"

namespace Orvanta::AdsEngine {
namespace {

// Limits the nesting the parser accepts; a plan itself needs three levels, the object, an array
// and its entry.
constexpr std::size_t kMaxDepth = 8;

// An array or object as a value raises an exception, which ReadAdUnitRequestPlan catches, so one
// such value drops the whole plan.
Analytics::ParameterValue ReadValue(const engine::json::Document& value) {
    if (std::optional<Analytics::ParameterValue> scalar = Analytics::Tools::ScalarParameterValue(value))
        return *scalar;
    throw std::invalid_argument("a parameter value is not a scalar");
}

}  // namespace

// A code that is neither of the two AdMob ones gets the no-network name, so the result is never
// empty for want of a match.
std::string_view AdUnitRequest::PlatformName() const {
    if (NetworkCode == Texts::kAdmobPrebidNetworkCode)
        return Texts::kAdmobPrebidPlatform;
    if (NetworkCode == Texts::kAdmobBackfillNetworkCode)
        return Texts::kAdmobBackfillPlatform;
    return Texts::kNoNetworkPlatform;
}

// With a repeated key the last included value wins: k = 1 then k = 2 gives 2. An entry not marked
// for impressions is skipped and does not remove an earlier one.
Analytics::EventParameters AdUnitRequestPlan::ImpressionParameters() const {
    Analytics::EventParameters parameters;
    for (const CustomAnalyticsParameter& parameter : CustomParameters)
        if (parameter.IncludeInImpressions)
            parameters.insert_or_assign(parameter.Key, parameter.Value);
    return parameters;
}

std::optional<AdUnitRequestPlan> ReadAdUnitRequestPlan(std::string_view text) {
    try {
        const engine::json::Document document = engine::json::Parse(text, kMaxDepth);
        if (!document.is_object())
            return std::nullopt;
        AdUnitRequestPlan plan;
        // A missing list counts as empty, so {} gives an empty plan, not a missing one. Absent
        // request fields become 0 or empty text.
        for (const auto& request : document.value("requests", engine::json::Document::array()))
            plan.Requests.push_back({request.value("priority", 0), request.value("network", std::string()),
                                     request.value("ad_unit_id", std::string()), request.value("price", 0.0),
                                     request.value("tag", std::string())});
        // The key is required and its absence drops the plan; an absent value is kept as
        // monostate.
        for (const auto& parameter : document.value("custom_parameters", engine::json::Document::array()))
            plan.CustomParameters.push_back(
                {parameter.at("key").get<std::string>(),
                 parameter.contains("value") ? ReadValue(parameter.at("value")) : std::monostate{},
                 parameter.value("include", false), parameter.value("send_back", false)});
        return plan;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string ParameterText(const Analytics::ParameterValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            // bool needs its own branch, or to_string would write it as 1 or 0. No value gives
            // empty text.
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, std::string>)
                return held;
            else if constexpr (std::is_same_v<T, bool>)
                return held ? "true" : "false";
            else if constexpr (std::is_floating_point_v<T>) {
                std::ostringstream text;
                // The default of 6 digits would turn 1234567.5 into 1.23457e+06. With 15 it stays
                // whole, and 0.1 still prints as 0.1 without rounding noise.
                text.precision(15);
                text << held;
                return text.str();
            } else
                return std::to_string(held);
        },
        value);
}

}  // namespace Orvanta::AdsEngine
