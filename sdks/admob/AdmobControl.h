#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdks/admob/MobileAds.h"
#include "sdks/common/AnswerScript.h"

namespace sdks::admob {

// The full-screen ad the stand-in shows.
struct AdmobShownAd {
    std::shared_ptr<FullScreenAd> Ad;
    bool CloseEnabled = false;
};

// The test control of the ads SDK, one per App. A load completes after LoadDelay seconds as the ad unit's
// script says (its timing: the frame or the thread of the completion; its failure: the error), unless the
// control holds that completion back. Ad callbacks come on the main thread, or on a worker thread with
// SetCallbacksOnWorker.
class AdmobControl {
  public:
    static AdmobControl& Current();

    // When the start-up completion comes (the next frame by default).
    void SetInitializationTiming(Timing timing) { _initializationTiming = timing; }
    Timing InitializationTiming() const { return _initializationTiming; }
    // What the loads of that ad unit answer.
    AnswerScript<AdError>& Loads(const std::string& adUnit) { return _loads[adUnit]; }
    void SetLoadDelay(float seconds) { _loadDelay = seconds; }
    float LoadDelay() const { return _loadDelay; }
    // The next count loads of that ad unit never complete, until ReleaseHeldCompletions.
    void HoldNextCompletions(const std::string& adUnit, int count = 1) { _toHold[adUnit] += count; }
    // Delivers the held completions now, each as its script said.
    void ReleaseHeldCompletions();
    int HeldCompletions() const { return static_cast<int>(_held.size()); }

    // What each impression of that ad unit pays; 1500 micros of "USD", estimated, when not set.
    void SetPaidValue(const std::string& adUnit, AdValue value) { _paid[adUnit] = std::move(value); }
    AdValue PaidValue(const std::string& adUnit) const;
    void SetAdSourceName(std::string name) { _adSourceName = std::move(name); }
    const std::string& AdSourceName() const { return _adSourceName; }
    // The next show of that ad unit fails with the error.
    void FailNextShow(const std::string& adUnit, AdError error) { _showFailures[adUnit] = std::move(error); }
    std::optional<AdError> TakeShowFailure(const std::string& adUnit);
    void SetCallbacksOnWorker(bool onWorker) { _callbacksOnWorker = onWorker; }
    bool CallbacksOnWorker() const { return _callbacksOnWorker; }
    // Seconds after the opening until the close button works (and a rewarded ad grants its reward).
    void SetCloseDelay(float seconds) { _closeDelay = seconds; }
    float CloseDelay() const { return _closeDelay; }

    // What the game told the SDK, one line per call ("Initialize", "LoadInterstitial unit", ...).
    const std::vector<std::string>& Calls() const { return _calls; }
    void Record(std::string call) { _calls.push_back(std::move(call)); }
    bool Initialized() const { return _initialized; }
    const RequestConfiguration& Configuration() const { return _configuration; }
    // Ads destroyed, by ad unit, in order.
    const std::vector<std::string>& DestroyedAds() const { return _destroyed; }

    // The full-screen ad on screen, if any.
    const std::optional<AdmobShownAd>& ShownAd() const { return _shown; }
    // A tap on the close button: closes the ad when the button works; false otherwise.
    bool TapClose();
    // A tap on the ad itself: reported as a click.
    void TapAd();

  private:
    friend class MobileAds;
    friend class FullScreenAd;
    friend struct AdmobStandIn;

    Timing _initializationTiming = Timing::NextFrame();
    std::map<std::string, AnswerScript<AdError>> _loads;
    float _loadDelay = 0.5f;
    std::map<std::string, int> _toHold;
    std::vector<std::function<void()>> _held;
    std::map<std::string, AdValue> _paid;
    std::string _adSourceName = "StandInAdSource";
    std::map<std::string, AdError> _showFailures;
    bool _callbacksOnWorker = false;
    float _closeDelay = 2;
    std::vector<std::string> _calls;
    bool _initialized = false;
    RequestConfiguration _configuration;
    std::vector<std::string> _destroyed;
    std::optional<AdmobShownAd> _shown;
    int _showCount = 0;
};

}  // namespace sdks::admob
