/*
 * Tells the planning server about the player's recent ads and turns its answer into a plan. Plan
 * picks the address, awaits BuildForm, posts the form and hands the answer to
 * ReadAdUnitRequestPlan; BuildForm itself suspends once, for the country code. Both are coroutines
 * that take PlanRequest by value, so its data lives in their frames across the awaits. A missing
 * address or a failed request throws, while an unreadable answer becomes an empty plan.
 */
#include "ads/engine/planning/AdUnitRequestPlanner.h"

#include <chrono>
#include <stdexcept>

#include "ads/engine/AdsEngineServers.h"
#include "ads/engine/AdsEngineTexts.h"
#include "core/tools/GeoTool.h"
#include "core/tools/LocaleTool.h"
#include "engine/loop/App.h"
#include "engine/net/WebRequest.h"

namespace Orvanta::AdsEngine {
namespace {

using RemoteConfig::CoreModuleRemoteKey;

// Truncates toward zero: a revenue of 0.0000015 gives 1.5 and is sent as 1. No ad at all gives -1,
// which stays distinct from an ad that earned 0.
std::string Micros(const std::optional<Ads::AdInfo>& ad) {
    return ad ? std::to_string(static_cast<std::int32_t>(ad->Revenue() * 1'000'000)) : "-1";
}

std::string OrUnknown(const std::string& text) {
    return text.empty() ? std::string(Texts::kUnknown) : text;
}

}  // namespace

engine::Task<engine::net::WebForm> AdUnitRequestPlanner::BuildForm(
    PlanRequest request, IGetPlatformProvider& platformProvider) const {
    // The provider is used only here, before the await below, so the reference is not touched
    // after the coroutine resumes.
    const std::string platform = platformProvider.GetPlatform();
    const std::string abTestName = _getLocalString(CoreModuleRemoteKey::ab_test_name);
    const std::string abTestGroup = _getLocalString(CoreModuleRemoteKey::ab_test_group);
    const std::string appId = engine::App::Current().GetPlatform().application.identifier;
    const std::string locale = Core::Tools::LocaleTool::GetLocale();
    const std::string country = co_await Core::Tools::GeoTool::GetCountryCodeAsync();

    engine::net::WebForm form;
    form.AddField("last_revenue_micros", Micros(request.LastImpression));
    form.AddField("impressions_run", std::to_string(request.ImpressionsThisRun));
    form.AddField("impressions_total", std::to_string(request.TotalImpressions));
    form.AddField("current_revenue_micros", Micros(request.CurrentAd));

    const auto& last = request.LastImpression;
    // Sent as it stands, even when empty, unlike the fields that go through OrUnknown.
    form.AddField("user_id", request.UserId);
    form.AddField("country", country);
    form.AddField("locale", OrUnknown(locale));
    form.AddField("ad_type", std::string(request.Type == Ads::AdType::Rewarded ? Texts::kRewardedWord
                                                                               : Texts::kInterstitialWord));
    // A missing impression and one with an empty currency both fall back to the default.
    form.AddField("last_currency", last && !last->Currency().empty() ? last->Currency()
                                                                     : std::string(Texts::kDefaultCurrency));
    form.AddField("last_ad_unit", OrUnknown(last ? last->ADUnitIdentifier() : ""));
    form.AddField("last_platform", OrUnknown(last ? last->Platform() : ""));
    form.AddField("last_network", OrUnknown(last ? last->NetworkName() : ""));
    form.AddField("attribution_network", request.AttributionNetwork);
    form.AddField("platform", platform);
    form.AddField("app_id", appId);
    form.AddField("current_network", OrUnknown(request.CurrentAd ? request.CurrentAd->NetworkName() : ""));
    form.AddField("ab_test_name", abTestName);
    form.AddField("ab_test_group", abTestGroup);
    // Appended last and in the plan's order, so the fixed fields above keep their positions.
    for (const CustomAnalyticsParameter& parameter : request.PreviousPlan.CustomParameters)
        if (parameter.SendBack)
            form.AddField(parameter.Key, ParameterText(parameter.Value));
    co_return form;
}

engine::Task<AdUnitRequestPlan> AdUnitRequestPlanner::Plan(PlanRequest request,
                                                           IGetPlatformProvider& platformProvider) const {
    // Copied out before the request is moved into BuildForm below, since the endpoint goes with
    // it.
    const std::string address =
        request.Endpoint.empty() ? AdsEngineServers::Current().PlanningUrl : request.Endpoint;
    if (address.empty())
        throw std::runtime_error("[Ads engine] No planning server is set.");
    const engine::net::WebForm form = co_await BuildForm(std::move(request), platformProvider);
    auto web = engine::net::WebRequest::Post(address, form);
    web->SetTimeout(std::chrono::seconds(3));
    co_await web->SendAsync();
    if (!web->IsSuccess())
        throw std::runtime_error("[Ads engine] The planning request failed: " + web->Error());
    co_return ReadAdUnitRequestPlan(web->Text()).value_or(AdUnitRequestPlan{});
}

}  // namespace Orvanta::AdsEngine
