/*
 * Turns the game's events and ad impressions into Firebase events. The three impression methods
 * build a common parameter set and hand it to SendImpression, which merges in the extras, splits
 * long texts and sends two events through LogEvent. LogEvent, the user setters and FogetMe each
 * ask FullReady at the time of the call, and nothing is queued for later. Conversion to Firebase
 * kinds happens last, in ToFirebaseParameters.
 */
#include "platform/analytics/platforms/FirebaseAnalyticsPlatform.h"

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/tools/SessionManager.h"
#include "engine/log/Log.h"
#include "engine/tasks/Await.h"
#include "platform/analytics/AnalyticsTools.h"
#include "platform/firebase/FirebaseManager.h"
#include "sdks/firebase/FirebaseAnalytics.h"

namespace Orvanta::Analytics {

using sdks::firebase::FirebaseAnalytics;

namespace {

bool FullReady() {
    return FirebaseManagers::FirebaseManager::IsFullReady();
}

// Gives no result for an absent value, which is how the caller knows to leave the parameter out.
// For example an int 3 becomes a 64-bit 3, and true becomes 1.
std::optional<sdks::firebase::Parameter> ToFirebase(const std::string& name, const ParameterValue& value) {
    using Value = decltype(sdks::firebase::Parameter::value);
    // The lambda names its return type because its branches return either nullopt or a Value, and
    // std::visit needs one type for every alternative.
    std::optional<Value> converted = std::visit(
        [](const auto& held) -> std::optional<Value> {
            using T = std::decay_t<decltype(held)>;
            // The last branch casts whatever is left to double, so a new alternative of
            // ParameterValue that is neither integral nor convertible to double needs a branch of
            // its own.
            if constexpr (std::is_same_v<T, std::monostate>)
                return std::nullopt;
            else if constexpr (std::is_same_v<T, std::string>)
                return Value(held);
            else if constexpr (std::is_same_v<T, bool>)
                return Value(std::int64_t{held ? 1 : 0});
            else if constexpr (std::is_integral_v<T>)
                return Value(static_cast<std::int64_t>(held));
            else
                return Value(static_cast<double>(held));
        },
        value);
    if (!converted)
        return std::nullopt;
    return sdks::firebase::Parameter{name, std::move(*converted)};
}

// The parameters every ad impression event of the game starts with.
EventParameters ImpressionParameters(const Ads::IAdInfo& adInfo, std::string_view placement) {
    EventParameters parameters;
    parameters.insert_or_assign("session_id", Core::Tools::SessionManager::SessionID());
    parameters.insert_or_assign("networkName", adInfo.NetworkName());
    parameters.insert_or_assign("networkPlacement", adInfo.NetworkPlacement());
    parameters.insert_or_assign("creativeId", adInfo.CreativeIdentifier());
    parameters.insert_or_assign("revenue", adInfo.Revenue());
    // Copied into a string because the parameter set holds owned text, not views.
    parameters.insert_or_assign("placement", std::string(placement));
    parameters.insert_or_assign("test_name", adInfo.AbTestName());
    parameters.insert_or_assign("mediator", adInfo.Platform());
    return parameters;
}

// Builds the smaller set for "ad_impression". It shares sources with the set above under other
// names: Platform() is "ad_platform" here and "mediator" there, NetworkName() is "ad_source" here
// and "networkName" there.
EventParameters AdImpressionParameters(const Ads::IAdInfo& adInfo) {
    EventParameters parameters;
    parameters.insert_or_assign("ad_platform", adInfo.Platform());
    parameters.insert_or_assign("ad_source", adInfo.NetworkName());
    parameters.insert_or_assign("ad_unit_name", adInfo.ADUnitIdentifier());
    parameters.insert_or_assign("ad_format", adInfo.AdFormat());
    parameters.insert_or_assign("value", adInfo.Revenue());
    parameters.insert_or_assign("currency", adInfo.Currency());
    return parameters;
}

}  // namespace

// The result can be shorter than the input, and is empty when every value is absent.
std::vector<sdks::firebase::Parameter> ToFirebaseParameters(const EventParameters& parameters) {
    std::vector<sdks::firebase::Parameter> converted;
    for (const auto& [name, value] : parameters)
        if (auto parameter = ToFirebase(name, value))
            converted.push_back(std::move(*parameter));
    return converted;
}

engine::Task<> FirebaseAnalyticsPlatform::Initialize(std::function<void()> onInitCallback) {
    // The wait is for a frame and not for Firebase, so events logged from the callback are still
    // dropped if FullReady is false by then.
    co_await engine::NextFrame();
    onInitCallback();
}

void FirebaseAnalyticsPlatform::LogEvent(std::string_view eventKey, EventParameters& parameters) {
    if (!FullReady())
        return;
    std::vector<sdks::firebase::Parameter> converted = ToFirebaseParameters(parameters);
    // Tested after the conversion, so an event whose values are all absent takes the overload
    // without parameters, just like one given an empty set.
    if (converted.empty())
        FirebaseAnalytics::LogEvent(eventKey);
    else
        FirebaseAnalytics::LogEvent(eventKey, std::move(converted));
}

// Takes the set by value because it adds to it and splits its texts. The first writer of a name
// wins: the standard parameters, then the ad's custom ones, then the additional ones. With
// "revenue" already set, a custom "revenue" is skipped silently, while an additional one is
// skipped with an error in the log.
void FirebaseAnalyticsPlatform::SendImpression(std::string_view eventKey, EventParameters parameters,
                                               const Ads::IAdInfo& adInfo,
                                               const EventParameters& additionalParams) {
    if (const EventParameters* custom = adInfo.CustomAnalyticsParameters())
        for (const auto& [name, value] : *custom)
            parameters.try_emplace(name, value);
    // The clash may be with a standard parameter or with a custom one merged just above; in both
    // cases the event is still sent.
    for (const auto& [name, value] : additionalParams)
        if (!parameters.try_emplace(name, value).second)
            engine::Log::Error("[FirebaseAnalyticsPlatform] The ads parameter " + name + " of " +
                               std::string(eventKey) + " is set already; the event keeps its own");
    // Runs after both merges so that the texts of the extras are held to the limit as well.
    Tools::ValidateParametersLength(parameters, MaxParamLength);
    LogEvent(eventKey, parameters);
    // Built afresh from the ad, so neither the custom nor the additional parameters reach
    // "ad_impression".
    EventParameters impression = AdImpressionParameters(adInfo);
    Tools::ValidateParametersLength(impression, MaxParamLength);
    LogEvent("ad_impression", impression);
}

void FirebaseAnalyticsPlatform::SendAdRewardedImpression(const Ads::IAdInfo& adInfo,
                                                         std::string_view placement,
                                                         const EventParameters& additionalParams) {
    SendImpression("ads_rewarded_impression", ImpressionParameters(adInfo, placement), adInfo,
                   additionalParams);
}

void FirebaseAnalyticsPlatform::SendAdInterstitialImpression(const Ads::IAdInfo& adInfo,
                                                             std::string_view placement,
                                                             const EventParameters& additionalParams) {
    EventParameters parameters = ImpressionParameters(adInfo, placement);
    // Added before SendImpression merges the extras, so an extra of this name cannot replace it.
    // The rewarded and banner events do not set it.
    parameters.insert_or_assign("ad_unit_name", adInfo.ADUnitIdentifier());
    SendImpression("ads_interstitial_impression", std::move(parameters), adInfo, additionalParams);
}

void FirebaseAnalyticsPlatform::SendAdBannerImpression(const Ads::IAdInfo& adInfo,
                                                       const EventParameters& additionalParams) {
    // A banner has no placement argument, but the name is still taken in the set, so an additional
    // "placement" is refused.
    SendImpression("ads_banner_impression", ImpressionParameters(adInfo, ""), adInfo, additionalParams);
}

void FirebaseAnalyticsPlatform::SetUserProperty(std::string_view name, std::string_view property) {
    if (FullReady())
        FirebaseAnalytics::SetUserProperty(name, property);
}

void FirebaseAnalyticsPlatform::SetUserId(std::string_view id) {
    if (FullReady())
        FirebaseAnalytics::SetUserId(id);
}

void FirebaseAnalyticsPlatform::FogetMe() {
    if (!FullReady())
        return;
    // The collected data is reset first and collection is then switched off; no method of this
    // class switches it on again.
    FirebaseAnalytics::ResetAnalyticsData();
    FirebaseAnalytics::SetAnalyticsCollectionEnabled(false);
}

}  // namespace Orvanta::Analytics
