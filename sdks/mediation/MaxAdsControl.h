#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdks/common/AnswerScript.h"
#include "sdks/mediation/MaxAds.h"

namespace sdks::mediation {

// The full-screen ad the stand-in shows.
struct MaxShownAd {
    std::string AdUnit;
    MaxAdInfo Info;
    bool Rewarded = false;
    bool CloseEnabled = false;
};

// The banner of one ad unit.
struct MaxBanner {
    MaxBannerPosition Position = MaxBannerPosition::BottomCenter;
    float Width = 0;
    bool Loaded = false;
    bool Visible = false;
    std::string Placement;
    MaxColor Background;
};

// The test control of the mediation SDK's ad calls, one per App. Loads fill after LoadDelay seconds, unless
// the ad unit's script fails them (the script's timing is not used: the delay is the control's). Callbacks
// come on the main thread, or on a worker thread with SetCallbacksOnWorker.
class MaxAdsControl {
  public:
    static MaxAdsControl& Current();

    // Revenue of each fill of that ad unit; 0.001 (per impression) when not set.
    void SetRevenue(const std::string& adUnit, double revenue) { _revenues[adUnit] = revenue; }
    double Revenue(const std::string& adUnit) const;
    void SetNetworkName(std::string name) { _networkName = std::move(name); }
    const std::string& NetworkName() const { return _networkName; }
    // What the loads of that ad unit answer (a failure carries its code: NoFill for no fill).
    AnswerScript<MaxErrorInfo>& Loads(const std::string& adUnit) { return _loads[adUnit]; }
    void SetLoadDelay(float seconds) { _loadDelay = seconds; }
    float LoadDelay() const { return _loadDelay; }
    // The next show of that ad unit fails to display.
    void FailNextDisplay(const std::string& adUnit) { _failDisplays[adUnit] = true; }
    bool TakeDisplayFailure(const std::string& adUnit);
    void SetCallbacksOnWorker(bool onWorker) { _callbacksOnWorker = onWorker; }
    bool CallbacksOnWorker() const { return _callbacksOnWorker; }
    // Seconds after the display until the close button works (and a rewarded ad grants its reward).
    void SetCloseDelay(float seconds) { _closeDelay = seconds; }
    float CloseDelay() const { return _closeDelay; }

    // What the game told the SDK, one line per call ("SetSdkKey key", "LoadInterstitial unit", ...).
    const std::vector<std::string>& Calls() const { return _calls; }
    void Record(std::string call) { _calls.push_back(std::move(call)); }
    bool Initialized() const { return _initialized; }
    const std::map<std::string, std::string>& ExtraParameters() const { return _extraParameters; }
    const std::map<std::string, MaxAdInfo>& ReadyInterstitials() const { return _readyInterstitials; }

    // The full-screen ad on screen, if any (drawn by sdks::TestAdScreen).
    const std::optional<MaxShownAd>& ShownAd() const { return _shown; }
    // A tap on the drawn ad's close button: closes the ad when the button works; false otherwise.
    bool TapClose();
    // A tap on the drawn ad itself: reported as a click.
    void TapAd();
    const std::map<std::string, MaxBanner>& Banners() const { return _banners; }
    // The banner on screen, if any.
    const MaxBanner* VisibleBanner() const;

  private:
    friend class MaxAds;
    friend struct MaxAdsStandIn;

    std::map<std::string, double> _revenues;
    std::string _networkName = "StandInNetwork";
    std::map<std::string, AnswerScript<MaxErrorInfo>> _loads;
    float _loadDelay = 0.5f;
    std::map<std::string, bool> _failDisplays;
    bool _callbacksOnWorker = false;
    float _closeDelay = 2;
    std::vector<std::string> _calls;
    bool _initialized = false;
    std::map<std::string, std::string> _extraParameters;
    std::map<std::string, MaxAdInfo> _readyInterstitials;
    std::map<std::string, MaxAdInfo> _readyRewarded;
    std::optional<MaxShownAd> _shown;
    std::map<std::string, MaxBanner> _banners;
};

}  // namespace sdks::mediation
