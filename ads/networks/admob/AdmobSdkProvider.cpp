/*
 * Turns the callback-based ads SDK into awaitable loads and engine ads. A request runs LoadSdkAd,
 * whose coroutine shares a PendingLoad with the SDK's completion; the load is settled by the
 * completion or, with a limit set, by the deadline. The resulting SDK ad, or null, is then wrapped
 * in an AdmobAd, which relays the SDK's callbacks into its own events until it is destroyed. A
 * request that completes therefore gives a wrapper even after a failed load, and callers tell the
 * cases apart with IsValid.
 */
#include "ads/networks/admob/AdmobSdkProvider.h"

#include <limits>
#include <mutex>
#include <optional>
#include <type_traits>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/MainThreadQueue.h"

namespace Orvanta::AdsEngine::Admob {
namespace {

constexpr const char* kPlatform = "Admob";

// The general template has no body, so an SDK ad type without its own specialization fails at link
// time instead of reporting a wrong format.
template <class SdkAd>
const char* FormatOf();
template <>
const char* FormatOf<sdks::admob::InterstitialAd>() {
    return "Interstitial";
}
template <>
const char* FormatOf<sdks::admob::RewardedAd>() {
    return "Rewarded";
}

// One load's state, shared by the waiting load and the SDK's completion, which may come on another thread
// or after the wait gave up.
template <class SdkAd>
class PendingLoad {
  public:
    // A null ad is an answer too: it finishes the load as failed. Once the load is abandoned
    // nobody will take the ad, so it is disposed of here, outside the lock.
    void Complete(std::shared_ptr<SdkAd> ad) {
        {
            std::lock_guard lock(_mutex);
            if (!_abandoned) {
                _ad = std::move(ad);
                _finished = true;
                return;
            }
        }
        if (ad) {
            engine::Log::Warning(std::string("[Admob] A load completed after its time-out; its ad of ") +
                                 ad->AdUnitId() + " is destroyed.");
            // The captured pointer keeps the ad alive until the main thread has run Destroy.
            engine::RunOnMainThread([ad] { ad->Destroy(); });
        }
    }

    bool Finished() const {
        std::lock_guard lock(_mutex);
        return _finished;
    }

    // The ad when the load has finished; else the load is given up.
    std::optional<std::shared_ptr<SdkAd>> TakeOrAbandon() {
        // Checking and giving up happen under one lock, so a completion that slips in after the
        // last Finished poll is either taken here or finds _abandoned set and destroys its ad.
        std::lock_guard lock(_mutex);
        if (_finished)
            return _ad;
        _abandoned = true;
        return std::nullopt;
    }

  private:
    mutable std::mutex _mutex;
    bool _finished = false;
    bool _abandoned = false;
    std::shared_ptr<SdkAd> _ad;
};

template <class SdkAd>
engine::Task<std::shared_ptr<SdkAd>> LoadSdkAd(std::string placementId, double timeoutSeconds) {
    // The completion holds its own reference, so this state outlives the coroutine when the answer
    // comes late.
    auto pending = std::make_shared<PendingLoad<SdkAd>>();
    SdkAd::Load(placementId, sdks::admob::AdRequest{},
                [pending](std::shared_ptr<SdkAd> ad, std::optional<sdks::admob::AdError> error) {
                    pending->Complete(error ? nullptr : std::move(ad));
                });
    // With a limit of 10 at time 5 the deadline is 15. A limit of 0 or below gives infinity, which
    // the clock never reaches.
    const double deadline = timeoutSeconds > 0 ? engine::Time::UnscaledTime() + timeoutSeconds
                                               : std::numeric_limits<double>::infinity();
    std::function<bool()> answeredOrLate = [pending, deadline] {
        return pending->Finished() || engine::Time::UnscaledTime() >= deadline;
    };
    co_await engine::WaitUntil(answeredOrLate);
    auto ad = pending->TakeOrAbandon();
    // This tests the optional, not the pointer: a load that failed in time holds a null ad and
    // returns it without the warning below.
    if (ad)
        co_return *ad;
    engine::Log::Warning("[Admob] The load of " + placementId + " had no answer after " +
                         std::to_string(static_cast<int>(timeoutSeconds)) + " s; it counts as failed.");
    co_return nullptr;
}

}  // namespace

AdValue ToOrvantaAdmobAdValue(const sdks::admob::AdValue& value) {
    // 1500 micros become 0.0015 currency units.
    return AdValue{value.CurrencyCode, static_cast<double>(value.ValueMicros) / 1'000'000.0,
                   sdks::admob::ToString(value.Precision)};
}

template <class Interface, class SdkAd>
AdmobAd<Interface, SdkAd>::AdmobAd(std::shared_ptr<SdkAd> ad) : _ad(std::move(ad)) {
    // Without an SDK ad there is nothing to relay, but Events still returns a usable object on
    // which handlers simply stay silent.
    if (!_ad)
        return;
    // The handlers capture this pointer and not the wrapper, so one still running while the
    // wrapper is destroyed has valid events to raise.
    std::shared_ptr<AdmobAdEvents> events = _events;
    auto relay = [this](auto& source, auto handler) {
        const engine::HandlerId id = source.Add(std::move(handler));
        // The source is a member of the SDK ad, so the stored ad pointer keeps the reference valid
        // until Remove has run.
        _unsubscribe.push_back([ad = _ad, &source, id] { source.Remove(id); });
    };
    relay(_ad->OnAdPaid,
          [events](const sdks::admob::AdValue& value) { events->OnAdPaid(ToOrvantaAdmobAdValue(value)); });
    relay(_ad->OnAdImpressionRecorded, [events] { events->OnAdImpressionRecorded(); });
    relay(_ad->OnAdClicked, [events] { events->OnAdClicked(); });
    relay(_ad->OnAdFullScreenContentOpened, [events] { events->OnAdFullScreenContentOpened(); });
    relay(_ad->OnAdFullScreenContentClosed, [events] { events->OnAdFullScreenContentClosed(); });
    relay(_ad->OnAdFullScreenContentFailed, [events](const sdks::admob::AdError& error) {
        events->OnAdFullScreenContentFailed(std::to_string(error.Code) + ": " + error.Message);
    });
}

template <class Interface, class SdkAd>
AdmobAd<Interface, SdkAd>::~AdmobAd() {
    // Only the subscriptions end here; destroying the SDK ad takes a call to Destroy.
    for (auto& unsubscribe : _unsubscribe)
        unsubscribe();
}

template <class Interface, class SdkAd>
void AdmobAd<Interface, SdkAd>::Show() {
    if (!_ad)
        return;
    // The rewarded Show takes a reward callback and the interstitial one does not, so the branch
    // is chosen at compile time.
    if constexpr (std::is_same_v<SdkAd, sdks::admob::RewardedAd>)
        _ad->Show([](const sdks::admob::Reward&) {});  // the engine rewards on the paid event
    else
        _ad->Show();
}

template <class Interface, class SdkAd>
void AdmobAd<Interface, SdkAd>::Destroy() {
    if (_ad)
        _ad->Destroy();
}

template <class Interface, class SdkAd>
Ads::AdInfo AdmobAd<Interface, SdkAd>::GetAdInfo(const std::string& placementId) {
    Ads::AdInfo::Fields fields;
    fields.Platform = kPlatform;
    fields.ADUnitIdentifier = placementId;
    fields.NetworkName = _ad ? _ad->GetResponseInfo().AdSourceName : std::string();
    fields.AdFormat = FormatOf<SdkAd>();
    return Ads::AdInfo(std::move(fields));
}

template <class Interface, class SdkAd>
Ads::AdInfo AdmobAd<Interface, SdkAd>::GetAdInfo(const std::string& placementId, const AdValue& value) {
    // Starts from the plain description and adds the money fields, so both overloads agree on the
    // rest.
    Ads::AdInfo::Fields fields = GetAdInfo(placementId).GetFields();
    fields.Revenue = value.Revenue;
    fields.ApplovinRevenuePrecision = value.Precision;
    fields.Currency = value.Currency;
    return Ads::AdInfo(std::move(fields));
}

// The member bodies live in this file, so each pair used elsewhere must be instantiated here; a
// new pair also needs a FormatOf specialization.
template class AdmobAd<IAdmobInterstitialAd, sdks::admob::InterstitialAd>;
template class AdmobAd<IAdmobRewardedAd, sdks::admob::RewardedAd>;

double AdmobSdkProvider::LoadTimeoutSeconds() const {
    // Asked anew for each request, so a changed limit applies from the next load on.
    return _loadTimeout ? _loadTimeout() : 0;
}

void AdmobSdkProvider::Initialize(std::function<void()> onInitialized) {
    sdks::admob::MobileAds::Initialize(std::move(onInitialized));
}

void AdmobSdkProvider::SetRequestConfigurationWithTestIds(const std::vector<std::string>& testDeviceIds) {
    // The SDK's current configuration is read, extended and written back, which keeps its other
    // settings and earlier ids. Repeated ids are not filtered out.
    sdks::admob::RequestConfiguration configuration = sdks::admob::MobileAds::GetRequestConfiguration();
    configuration.TestDeviceIds.insert(configuration.TestDeviceIds.end(), testDeviceIds.begin(),
                                       testDeviceIds.end());
    sdks::admob::MobileAds::SetRequestConfiguration(std::move(configuration));
}

engine::Task<std::shared_ptr<IAdmobRewardedAd>> AdmobSdkProvider::RequestRewardedVideo(
    std::string placementId) {
    auto ad = co_await LoadSdkAd<sdks::admob::RewardedAd>(std::move(placementId), LoadTimeoutSeconds());
    co_return std::make_shared<AdmobRewardedAd>(std::move(ad));
}

engine::Task<std::shared_ptr<IAdmobInterstitialAd>> AdmobSdkProvider::RequestInterstitial(
    std::string placementId) {
    auto ad = co_await LoadSdkAd<sdks::admob::InterstitialAd>(std::move(placementId), LoadTimeoutSeconds());
    co_return std::make_shared<AdmobInterstitialAd>(std::move(ad));
}

}  // namespace Orvanta::AdsEngine::Admob
