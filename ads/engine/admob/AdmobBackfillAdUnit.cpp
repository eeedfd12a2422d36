/*
 * Fills the interstitial from a fixed list of ad units, read from the keys at start-up.
 * LoadInterstitial walks the list through one AdmobAdSlot and stops at the first unit that leaves
 * an interstitial ready. The slot's events go to the unit's Handle methods, and readiness, revenue
 * and tag are all answered from the slot's current ad and request.
 */
#include "ads/engine/admob/AdmobBackfillAdUnit.h"

#include "ads/engine/AdsEngineTexts.h"
#include "core/tools/NetworkConnectionChecker.h"
#include "core/tools/SessionManager.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Await.h"
#include "platform/analytics/AnalyticsManager.h"

namespace Orvanta::AdsEngine {

AdmobBackfillAdUnit::AdmobBackfillAdUnit(std::shared_ptr<Admob::IAdmobSdkProvider> provider,
                                         KeysLoader loadKeys)
    : _provider(std::move(provider)),
      _loadKeys(std::move(loadKeys)),
      _interstitial(
          AdType::Interstitial,
          {.Loaded = [this](const Ads::AdInfo& info) { HandleInterstitialLoaded(info); },
           .LoadFailed = [this](const std::string& error) { HandleInterstitialLoadFailed(error); },
           .Paid = [this](const Ads::AdInfo& info) { HandleInterstitialImpression(info); },
           .Clicked = [this](const Ads::AdInfo& info) { HandleInterstitialClicked(info); },
           .Opened = [this](const Ads::AdInfo& info) { HandleInterstitialShown(info); },
           .Closed = [this](const Ads::AdInfo& info) { HandleInterstitialClosed(info); },
           .ShowFailed = [this](const std::string& error) { HandleInterstitialShowFailed(error); }}) {
    // Passes the member, because the parameter was moved from in the initializer list.
    _interstitial.SetProvider(_provider);
}

std::shared_ptr<AdmobStaticKeys> AdmobBackfillAdUnit::LoadPackagedKeys() {
    return engine::Resources::Load<AdmobStaticKeys>(std::string(Texts::kAdmobStaticKeysAsset));
}

std::string AdmobBackfillAdUnit::GetPlatformName() const {
    return std::string(Texts::kAdmobBackfillPlatform);
}

void AdmobBackfillAdUnit::OnInternalInitialize() {
    OnSdkInitialized();
    // An empty loader counts the same as a missing asset: the keys stay null and only the log
    // tells of it.
    _keys = _loadKeys ? _loadKeys() : nullptr;
    if (!_keys)
        Log("[" + GetPlatformName() + "] The " + std::string(Texts::kAdmobStaticKeysAsset) +
            " asset is missing: nothing to load.");
    // Without keys the plan still has its three entries, but with empty ad unit ids, and
    // LoadInterstitial skips each of them.
    const std::string none;
    _plan = {{0, std::string(Texts::kAdmobBackfillNetworkCode), _keys ? _keys->InterHigh() : none, 0,
              std::string(Texts::kBackfillHighTag)},
             {1, std::string(Texts::kAdmobBackfillNetworkCode), _keys ? _keys->InterMid() : none, 0,
              std::string(Texts::kBackfillMidTag)},
             {2, std::string(Texts::kAdmobBackfillNetworkCode), _keys ? _keys->InterLow() : none, 0,
              std::string(Texts::kBackfillLowTag)}};
}

engine::Task<> AdmobBackfillAdUnit::LoadInterstitial() {
    // The unit may be destroyed during either wait below, so this is checked after each one before
    // a member is used again.
    const std::weak_ptr<AAdUnit*> self = Self();
    const std::vector<AdUnitRequest> plan = _plan;
    for (const AdUnitRequest& request : plan) {
        if (request.AdUnitId.empty())
            continue;
        co_await _interstitial.Load(request);
        if (self.expired())
            co_return;
        // Load gives no result, so success is judged one frame later by the unit's readiness. If
        // the high unit does not fill, the loop goes on to the middle one.
        co_await engine::NextFrame();
        if (self.expired() || IsInterstitialReady())
            co_return;
    }
}

bool AdmobBackfillAdUnit::IsInterstitialReady() {
    // Being offline makes the unit not ready even while the slot holds an ad that could be shown.
    return AAdUnit::IsInterstitialReady() && Core::Tools::NetworkConnectionChecker::IsConnected() &&
           _interstitial.CanShow();
}

double AdmobBackfillAdUnit::GetInterstitialMaxPriceRevenue() {
    // A ready ad whose request has a price of 0 counts as 0.0001, so it still ranks above no ad,
    // which gives 0.
    return IsInterstitialReady() ? _interstitial.Revenue() : 0;
}

std::string AdmobBackfillAdUnit::CurrentRequestTag() const {
    // The slot stores the request when a load starts and clears it after the ad closes, so during
    // a load this is the tag of the unit being tried.
    const auto& request = _interstitial.Request();
    return request ? request->Tag : std::string();
}

void AdmobBackfillAdUnit::ReportBackfillShow(double mediationRevenue) {
    Analytics::EventParameters parameters;
    parameters.insert_or_assign(std::string(Texts::kBackfillSessionKey),
                                Core::Tools::SessionManager::SessionID());
    // Read while the ad is still ready: once it is not, the revenue here would be 0.
    parameters.insert_or_assign(std::string(Texts::kBackfillRevenueKey), GetInterstitialMaxPriceRevenue());
    parameters.insert_or_assign(std::string(Texts::kBackfillMediationRevenueKey), mediationRevenue);
    parameters.insert_or_assign(std::string(Texts::kBackfillTagKey), std::string(Texts::kBackfillDefaultTag));
    Analytics::AnalyticsManager::LogEvent(Texts::kBackfillShowEvent, parameters, true);
}

}  // namespace Orvanta::AdsEngine
