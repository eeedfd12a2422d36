/*
 * Serves interstitials and rewarded ads through two slots that share one SDK provider. Loads and
 * shows go down to the slot, and the slot's callbacks come back into the handlers inherited from
 * the base classes. An ad counts as ready when both the base class and the slot agree, and its
 * revenue reads 0 at other times. Initialization hands over the test devices first, then starts
 * the SDK, whose callback completes it.
 */
#include "ads/engine/admob/AdmobPrebidAdUnit.h"

#include <algorithm>

#include "ads/AdsRemoteInfo.h"
#include "ads/engine/AdsEngineTexts.h"
#include "core/tools/NetworkConnectionChecker.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Orvanta::AdsEngine {

// The callbacks capture a plain `this` and are stored in the unit's own slots, so a copied or
// moved unit would still call back into the old one.
AdmobPrebidAdUnit::AdmobPrebidAdUnit(std::shared_ptr<Admob::IAdmobSdkProvider> provider)
    : _provider(std::move(provider)),
      _rewarded(AdType::Rewarded,
                {.Loaded = [this](const Ads::AdInfo& info) { HandleRewardedLoaded(info); },
                 .LoadFailed = [this](const std::string& error) { HandleRewardedLoadFailed(error); },
                 .Paid =
                     [this](const Ads::AdInfo& info) {
                         HandleRewardReceived(info);
                         HandleRewardedImpression(info);
                     },
                 .Clicked = [this](const Ads::AdInfo& info) { HandleRewardedClicked(info); },
                 .Opened = [this](const Ads::AdInfo& info) { HandleRewardedShown(info); },
                 .Closed = [this](const Ads::AdInfo& info) { HandleRewardedClosed(info); },
                 .ShowFailed = nullptr}),
      _interstitial(
          AdType::Interstitial,
          {.Loaded = [this](const Ads::AdInfo& info) { HandleInterstitialLoaded(info); },
           .LoadFailed = [this](const std::string& error) { HandleInterstitialLoadFailed(error); },
           .Paid = [this](const Ads::AdInfo& info) { HandleInterstitialImpression(info); },
           .Clicked = [this](const Ads::AdInfo& info) { HandleInterstitialClicked(info); },
           .Opened = [this](const Ads::AdInfo& info) { HandleInterstitialShown(info); },
           .Closed = [this](const Ads::AdInfo& info) { HandleInterstitialClosed(info); },
           .ShowFailed = [this](const std::string& error) { HandleInterstitialShowFailed(error); }}) {
    // Uses the member, since the argument was moved from in the initializer list and is null by
    // now.
    _rewarded.SetProvider(_provider);
    _interstitial.SetProvider(_provider);
}

std::string AdmobPrebidAdUnit::GetPlatformName() const {
    return std::string(Texts::kAdmobPrebidPlatform);
}

std::vector<AdType> AdmobPrebidAdUnit::GetSupportedTypes() const {
    return {AdType::Interstitial, AdType::Rewarded};
}

std::vector<std::string> AdmobPrebidAdUnit::ReadTestDeviceIds() {
    std::string text = RemoteConfig::RemoteConfigManager::GetString(Ads::AdsRemoteKey::admob_test_device_ids);
    const std::string noise(Texts::kAdmobTestIdsNoise);
    // The search resumes at the cut, not behind it, so noise repeated side by side is removed too.
    // The noise text must not be empty: find would match it again and again and the loop would not
    // end.
    for (auto found = text.find(noise); found != std::string::npos; found = text.find(noise, found))
        text.erase(found, noise.size());
    std::vector<std::string> ids;
    size_t start = 0;
    // With "a,,b" the parts are "a", an empty one that is dropped, and "b", whose end is the
    // text's size because no comma follows; start then becomes 5, past the size of 4, and the loop
    // ends.
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        if (comma > start)
            ids.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return ids;
}

void AdmobPrebidAdUnit::OnInternalInitialize() {
    // Must come before Initialize, so that the SDK starts with the test devices set. An empty list
    // leaves the SDK's configuration untouched.
    if (_provider->IsTestMode())
        if (const auto ids = ReadTestDeviceIds(); !ids.empty())
            _provider->SetRequestConfigurationWithTestIds(ids);
    // The SDK may answer after the unit is gone; the lock then fails and the callback does
    // nothing.
    const std::weak_ptr<AAdUnit*> self = Self();
    _provider->Initialize([self] {
        if (auto unit = self.lock())
            static_cast<AdmobPrebidAdUnit&>(**unit).OnSdkInitialized();
    });
}

engine::Task<> AdmobPrebidAdUnit::LoadInterstitial(AdUnitRequest request) {
    return _interstitial.Load(std::move(request));
}

engine::Task<> AdmobPrebidAdUnit::LoadRewarded(AdUnitRequest request) {
    return _rewarded.Load(std::move(request));
}

// The connection is asked for at each call, so a loaded ad stops being ready offline and is ready
// again, without a new load, once the connection is back.
bool AdmobPrebidAdUnit::IsInterstitialReady() {
    return AAdUnit::IsInterstitialReady() && Core::Tools::NetworkConnectionChecker::IsConnected() &&
           _interstitial.CanShow();
}

bool AdmobPrebidAdUnit::IsRewardedReady() {
    return AAdUnit::IsRewardedReady() && _rewarded.CanShow();
}

// Follows readiness, so an interstitial loaded at 2.5 reads 0 while offline.
double AdmobPrebidAdUnit::GetInterstitialMaxPriceRevenue() {
    return IsInterstitialReady() ? _interstitial.Revenue() : 0;
}

double AdmobPrebidAdUnit::GetRewardedMaxPriceRevenue() {
    return IsRewardedReady() ? _rewarded.Revenue() : 0;
}

}  // namespace Orvanta::AdsEngine
