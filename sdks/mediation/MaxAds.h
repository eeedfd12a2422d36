#pragma once

#include <string>
#include <vector>

#include "engine/event/Event.h"

namespace sdks::mediation {

// The mediation SDK's record of one ad.
struct MaxAdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;  // "INTER", "REWARDED", "BANNER"
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    std::string CreativeIdentifier;
    double Revenue = 0;
    std::string RevenuePrecision;
    std::string WaterfallTestName;
};

enum class MaxErrorCode {
    Unspecified,
    NoFill,
    AdLoadFailed,
    NetworkError,
    NetworkTimeout,
    FullscreenAdNotReady
};

// The code's enumeration name: "NoFill", ...
const char* ToString(MaxErrorCode code);

struct MaxErrorInfo {
    MaxErrorCode Code = MaxErrorCode::Unspecified;
    std::string Message;

    // "MaxError{code=NoFill, message=...}".
    std::string ToString() const;
};

enum class MaxBannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

struct MaxColor {
    float r = 0, g = 0, b = 0, a = 1;
};

// The mediation SDK's ad calls and callbacks. On the desktop the SDK starts at the next frame, each load
// fills after a short delay at a revenue set per ad unit, a show puts a full-screen test ad on screen
// (reported displayed and paid at the next frame) whose close button works after a delay, and a shown banner
// is a bottom-centred panel. MaxAdsControl scripts the rest. Calls are for the main thread; the callbacks
// come on the main thread or, when the control says so, on a worker thread.
class MaxAds {
  public:
    struct Callbacks {
        engine::Event<> OnSdkInitialized;
        engine::Event<const std::string&, const MaxAdInfo&> OnBannerLoaded;
        engine::Event<const std::string&, const MaxAdInfo&> OnBannerClicked;
        engine::Event<const std::string&, const MaxErrorInfo&> OnBannerLoadFailed;
        engine::Event<const std::string&, const MaxAdInfo&> OnBannerRevenuePaid;
        engine::Event<const std::string&, const MaxAdInfo&> OnInterstitialLoaded;
        engine::Event<const std::string&, const MaxErrorInfo&> OnInterstitialLoadFailed;
        engine::Event<const std::string&, const MaxAdInfo&> OnInterstitialDisplayed;
        engine::Event<const std::string&, const MaxErrorInfo&, const MaxAdInfo&> OnInterstitialDisplayFailed;
        engine::Event<const std::string&, const MaxAdInfo&> OnInterstitialClicked;
        engine::Event<const std::string&, const MaxAdInfo&> OnInterstitialHidden;
        engine::Event<const std::string&, const MaxAdInfo&> OnInterstitialRevenuePaid;
        engine::Event<const std::string&, const MaxAdInfo&> OnRewardedLoaded;
        engine::Event<const std::string&, const MaxErrorInfo&> OnRewardedLoadFailed;
        engine::Event<const std::string&, const MaxAdInfo&> OnRewardedDisplayed;
        engine::Event<const std::string&, const MaxErrorInfo&, const MaxAdInfo&> OnRewardedDisplayFailed;
        engine::Event<const std::string&, const MaxAdInfo&> OnRewardedClicked;
        engine::Event<const std::string&, const MaxAdInfo&> OnRewardedHidden;
        engine::Event<const std::string&, const std::string&, int, const MaxAdInfo&> OnRewardedReceivedReward;
        engine::Event<const std::string&, const MaxAdInfo&> OnRewardedRevenuePaid;
    };
    static Callbacks& Events();

    static bool IsTablet();
    static void SetDoNotSell(bool doNotSell);
    static void SetVerboseLogging(bool enabled);
    static void SetSdkKey(const std::string& key);
    static void SetUserId(const std::string& userId);
    static void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids);
    static void SetExtraParameter(const std::string& key, const std::string& value);
    static void InitializeSdk();
    static bool IsSdkInitialized();
    static void SetMuted(bool muted);
    static void SetHasUserConsent(bool consent);
    static void SetInterstitialExtraParameter(const std::string& adUnit, const std::string& key,
                                              const std::string& value);
    static void ShowMediationDebugger();

    static void LoadRewardedAd(const std::string& adUnit);
    static bool IsRewardedAdReady(const std::string& adUnit);
    static void ShowRewardedAd(const std::string& adUnit);
    static void LoadInterstitial(const std::string& adUnit);
    static bool IsInterstitialReady(const std::string& adUnit);
    static void ShowInterstitial(const std::string& adUnit);

    static void CreateBanner(const std::string& adUnit, MaxBannerPosition position);
    static void SetBannerWidth(const std::string& adUnit, float width);
    static void ShowBanner(const std::string& adUnit);
    static void HideBanner(const std::string& adUnit);
    static void SetBannerPlacement(const std::string& adUnit, const std::string& placement);
    static void SetBannerBackgroundColor(const std::string& adUnit, MaxColor color);
};

}  // namespace sdks::mediation
