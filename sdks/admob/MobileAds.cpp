/*
 * Plays the ads SDK on the desktop without real ads. A load takes its scripted answer, waits for
 * the load delay and then calls back with an ad or an error, unless the control holds the
 * completion back. ShowAd either reports a failure on a later frame or puts the ad on screen and
 * starts ShowLater, which raises the opening callbacks and later enables the close button.
 * TapClose then ends the show. Everything is kept in the App's AdmobControl, whose single shown-ad
 * slot allows one full-screen ad at a time.
 */
#include "sdks/admob/MobileAds.h"

#include <utility>

#include "engine/loop/App.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/MainThreadQueue.h"
#include "sdks/admob/AdmobControl.h"
#include "sdks/common/StandInLog.h"

namespace sdks::admob {
namespace {

constexpr const char* kSdk = "AdMob";

AdmobControl& Control() {
    return AdmobControl::Current();
}

// Runs the callback on the main thread now, or hands it to a worker thread.
void Raise(std::function<void()> callback) {
    // The switch is read for each callback, so changing it during a show affects the callbacks
    // still to come.
    if (Control().CallbacksOnWorker())
        Deliver(Timing::OtherThread(), std::move(callback));
    else
        callback();
}

}  // namespace

// The stand-in's desktop behaviour, on the control's state.
struct AdmobStandIn {
    // The texts and the callback are taken by value because the coroutine outlives the caller's
    // arguments.
    template <class Ad>
    static engine::Task<> LoadLater(std::string adUnit, typename Ad::LoadCallback callback) {
        // The answer and the hold are settled before the first wait, so scripted answers go to
        // loads in the order they were requested, not the order they finish. With a hold count of
        // 2, the next two loads are held and the third completes.
        const Answer<AdError> answer = Control().Loads(adUnit).Next();
        bool hold = false;
        if (auto found = Control()._toHold.find(adUnit);
            found != Control()._toHold.end() && found->second > 0) {
            hold = true;
            --found->second;
        }
        co_await engine::DelaySeconds(Control().LoadDelay(), engine::DelayType::UnscaledDeltaTime);
        AdmobControl& control = Control();
        std::shared_ptr<Ad> ad;
        if (answer.failure) {
            LogStandIn(kSdk, "no ad for " + adUnit + ": " + std::to_string(answer.failure->Code) + ": " +
                                 answer.failure->Message);
        } else {
            ad = std::make_shared<Ad>(adUnit);
            ad->_response.AdSourceName = control.AdSourceName();
        }
        // Exactly one of the two is set: a failure comes with a null ad, a success with an ad and
        // no error.
        std::function<void()> complete = [ad, failure = answer.failure, callback] { callback(ad, failure); };
        if (hold) {
            LogStandIn(kSdk, "the load of " + adUnit + " does not complete");
            // The timing is kept with the completion and starts to count at the release: an answer
            // scripted for 5 frames comes 5 frames after ReleaseHeldCompletions.
            control._held.push_back([timing = answer.timing, complete] { Deliver(timing, complete); });
            co_return;
        }
        Deliver(answer.timing, complete);
    }

    static engine::Task<> ShowLater(int show, std::shared_ptr<FullScreenAd> ad,
                                    std::function<void(const Reward&)> onReward) {
        // Lets ShowAd return before the first callback comes.
        co_await engine::NextFrame();
        const AdValue paid = Control().PaidValue(ad->AdUnitId());
        LogStandIn(kSdk, std::string("showing the test ") + (ad->IsRewarded() ? "rewarded" : "interstitial") +
                             " ad of " + ad->AdUnitId());
        // One task for all three keeps them in order on one thread, also when callbacks go to a
        // worker.
        Raise([ad, paid] {
            ad->OnAdFullScreenContentOpened();
            ad->OnAdImpressionRecorded();
            ad->OnAdPaid(paid);
        });
        co_await engine::DelaySeconds(Control().CloseDelay(), engine::DelayType::UnscaledDeltaTime);
        AdmobControl& control = Control();
        // The wait may end when this show is no longer the current one; the number keeps it from
        // enabling the close button of a later ad.
        if (!control._shown || control._showCount != show)
            co_return;
        control._shown->CloseEnabled = true;
        // The reward comes when the close button starts to work, not when the ad closes, and only
        // a callback given to ShowAd brings it about.
        if (onReward)
            Raise([onReward] { onReward(Reward{"coins", 1}); });
    }
};

const char* ToString(PrecisionType precision) {
    switch (precision) {
        case PrecisionType::Unknown:
            return "Unknown";
        case PrecisionType::Estimated:
            return "Estimated";
        case PrecisionType::PublisherProvided:
            return "PublisherProvided";
        case PrecisionType::Precise:
            return "Precise";
    }
    // Reached only by a value outside the enumerators, for example one cast from an integer.
    return "Unknown";
}

// --- The control ---

AdmobControl& AdmobControl::Current() {
    return engine::App::Current().Local<AdmobControl>();
}

AdValue AdmobControl::PaidValue(const std::string& adUnit) const {
    auto found = _paid.find(adUnit);
    return found == _paid.end() ? AdValue{1500, "USD", PrecisionType::Estimated} : found->second;
}

std::optional<AdError> AdmobControl::TakeShowFailure(const std::string& adUnit) {
    auto found = _showFailures.find(adUnit);
    if (found == _showFailures.end())
        return std::nullopt;
    // The error is moved out before the erase destroys its entry. A failure thus serves one show,
    // and the next show of the unit goes ahead.
    AdError error = std::move(found->second);
    _showFailures.erase(found);
    return error;
}

void AdmobControl::ReleaseHeldCompletions() {
    // The list is emptied before the first completion runs, so a completion that leads to changes
    // in _held cannot disturb this loop.
    for (auto& release : std::exchange(_held, {}))
        release();
}

bool AdmobControl::TapClose() {
    if (!_shown || !_shown->CloseEnabled)
        return false;
    // The slot is cleared before the callback, so a handler that runs at once can already show the
    // next ad. The local copy keeps the closed ad alive meanwhile.
    const AdmobShownAd shown = *std::exchange(_shown, std::nullopt);
    LogStandIn(kSdk, "the test ad of " + shown.Ad->AdUnitId() + " closed");
    Raise([ad = shown.Ad] { ad->OnAdFullScreenContentClosed(); });
    return true;
}

void AdmobControl::TapAd() {
    if (!_shown)
        return;
    Raise([ad = _shown->Ad] { ad->OnAdClicked(); });
}

// --- The SDK ---

void MobileAds::Initialize(std::function<void()> onInitialized) {
    Control().Record("Initialize");
    Deliver(Control().InitializationTiming(), [onInitialized = std::move(onInitialized)] {
        // The completion may come on another thread, so the flag and the log line go to the main
        // thread, while the game's callback stays on the thread the timing chose.
        engine::RunOnMainThread([] {
            Control()._initialized = true;
            LogStandIn(kSdk, "initialised");
        });
        if (onInitialized)
            onInitialized();
    });
}

RequestConfiguration MobileAds::GetRequestConfiguration() {
    return Control()._configuration;
}

void MobileAds::SetRequestConfiguration(RequestConfiguration configuration) {
    std::string line = "SetRequestConfiguration";
    for (const std::string& id : configuration.TestDeviceIds)
        line += " " + id;
    Control().Record(line);
    Control()._configuration = std::move(configuration);
}

FullScreenAd::FullScreenAd(std::string adUnitId, bool rewarded)
    : _adUnitId(std::move(adUnitId)), _rewarded(rewarded) {}

bool FullScreenAd::CanShowAd() const {
    return !_destroyed && !_shown;
}

void FullScreenAd::Destroy() {
    // Repeated calls are ignored, so each ad appears at most once in the list of destroyed ads.
    if (_destroyed)
        return;
    _destroyed = true;
    Control().Record("Destroy " + _adUnitId);
    Control()._destroyed.push_back(_adUnitId);
}

void FullScreenAd::ShowAd(std::function<void(const Reward&)> onReward) {
    AdmobControl& control = Control();
    control.Record((_rewarded ? "ShowRewarded " : "ShowInterstitial ") + _adUnitId);
    // Taken before the other checks, so a scripted failure is used up even if the ad could not
    // have been shown anyway, and its error wins.
    std::optional<AdError> failure = control.TakeShowFailure(_adUnitId);
    // An ad shown a second time gets error 1 even while it is itself on screen, because this check
    // comes before the one for the slot.
    if (!failure && !CanShowAd())
        failure = AdError{1, "The ad was shown or destroyed already."};
    if (!failure && control._shown)
        failure = AdError{2, "Another full-screen ad is on screen."};
    // Needs an ad owned by a shared_ptr, as LoadLater creates it. The pointer keeps the ad alive
    // until its callbacks have run, even if the game lets go of it.
    std::shared_ptr<FullScreenAd> self = shared_from_this();
    if (failure) {
        LogStandIn(kSdk, "the ad of " + _adUnitId + " could not be shown: " + failure->Message);
        Deliver(Timing::NextFrame(), [self, error = *failure] {
            Raise([self, error] { self->OnAdFullScreenContentFailed(error); });
        });
        return;
    }
    // Set only past the failure checks, so an ad whose show failed by script can be shown again.
    _shown = true;
    control._shown = AdmobShownAd{self, false};
    // Counting up gives each show its own number, starting at 1, for ShowLater to compare after
    // its wait.
    AdmobStandIn::ShowLater(++control._showCount, self, std::move(onReward)).Forget();
}

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
    Control().Record("LoadInterstitial " + adUnitId);
    // The template argument decides which ad type is created and which callback signature fits;
    // the request's contents are not used.
    AdmobStandIn::LoadLater<InterstitialAd>(adUnitId, std::move(callback)).Forget();
}

void RewardedAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
    Control().Record("LoadRewarded " + adUnitId);
    AdmobStandIn::LoadLater<RewardedAd>(adUnitId, std::move(callback)).Forget();
}

}  // namespace sdks::admob
