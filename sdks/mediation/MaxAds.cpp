/*
 * Simulates a mediation SDK's ads on the desktop, with its state held in the current App's
 * MaxAdsControl. Calls on MaxAds are mostly recorded there as text lines, and load, show and
 * banner calls then go on to MaxAdsStandIn. A load takes its scripted answer, waits the control's
 * delay, stores the ad as ready and raises the matching event; a full-screen show uses up that
 * ready ad and hands it to the shared TestAdScreen, whose reports come back as further events. Ad
 * events pass through Raise, which picks the thread. A full-screen ad must therefore be loaded
 * before each show, while a banner stays loaded across hides and shows.
 */
#include "sdks/mediation/MaxAds.h"

#include <functional>
#include <utility>

#include "engine/loop/App.h"
#include "engine/tasks/Await.h"
#include "sdks/common/StandInLog.h"
#include "sdks/common/TestAds.h"
#include "sdks/mediation/MaxAdsControl.h"

namespace sdks::mediation {
namespace {

MaxAdsControl& Control() {
    return MaxAdsControl::Current();
}

// Runs the callback on the main thread now, or hands it to a worker thread.
void Raise(std::function<void()> callback) {
    // The setting is read at each raise, so changing it affects loads already waiting. On the
    // direct path the handlers finish before Raise returns, so callers update the control's state
    // first. On the worker path the callback can outlive its caller, which is why the lambdas
    // passed here copy their ad unit and info.
    if (Control().CallbacksOnWorker())
        Deliver(Timing::OtherThread(), std::move(callback));
    else
        callback();
}

// Builds the record from the control's current settings, so a ready ad keeps the revenue and
// network name it was filled with even if these change before the show. Ad unit "u" gives
// placement "u-placement" and creative "creative-u".
MaxAdInfo MakeInfo(const std::string& adUnit, const char* format) {
    MaxAdsControl& control = Control();
    MaxAdInfo info;
    info.AdUnitIdentifier = adUnit;
    info.AdFormat = format;
    info.NetworkName = control.NetworkName();
    info.NetworkPlacement = adUnit + "-placement";
    info.CreativeIdentifier = "creative-" + adUnit;
    info.Revenue = control.Revenue(adUnit);
    info.RevenuePrecision = "exact";
    info.WaterfallTestName = "default";
    return info;
}

enum class Format { Interstitial, Rewarded, Banner };

const char* FormatName(Format format) {
    switch (format) {
        case Format::Interstitial:
            return "INTER";
        case Format::Rewarded:
            return "REWARDED";
        case Format::Banner:
            return "BANNER";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

void RaiseLoaded(Format format, const std::string& adUnit, const MaxAdInfo& info) {
    // Looked up before the callback is queued, so the event goes to the App that was current when
    // the load ended.
    auto& events = MaxAds::Events();
    Raise([&events, format, adUnit, info] {
        if (format == Format::Interstitial)
            events.OnInterstitialLoaded(adUnit, info);
        else if (format == Format::Rewarded)
            events.OnRewardedLoaded(adUnit, info);
        else
            events.OnBannerLoaded(adUnit, info);
    });
}

void RaiseLoadFailed(Format format, const std::string& adUnit, const MaxErrorInfo& error) {
    auto& events = MaxAds::Events();
    Raise([&events, format, adUnit, error] {
        if (format == Format::Interstitial)
            events.OnInterstitialLoadFailed(adUnit, error);
        else if (format == Format::Rewarded)
            events.OnRewardedLoadFailed(adUnit, error);
        else
            events.OnBannerLoadFailed(adUnit, error);
    });
}

}  // namespace

// The stand-in's desktop behaviour, on the control's state.
struct MaxAdsStandIn {
    // Shared by all three formats. The ad unit is taken by value because the coroutine goes on
    // after the caller's string may be gone.
    static engine::Task<> LoadLater(Format format, std::string adUnit) {
        // Taken before the wait, so script changes made during the delay don't alter this load.
        const Answer<MaxErrorInfo> answer = Control().Loads(adUnit).Next();
        co_await engine::DelaySeconds(Control().LoadDelay(), engine::DelayType::UnscaledDeltaTime);
        MaxAdsControl& control = Control();
        if (answer.failure) {
            LogStandIn("MAX", std::string("no ad for ") + adUnit + ": " + answer.failure->ToString());
            RaiseLoadFailed(format, adUnit, *answer.failure);
            co_return;
        }
        const MaxAdInfo info = MakeInfo(adUnit, FormatName(format));
        // Stored before the loaded event, so a handler that asks whether the ad is ready gets true
        // and can show it at once. There is one slot per ad unit: a second fill replaces the first
        // instead of queuing behind it.
        if (format == Format::Interstitial)
            control._readyInterstitials[adUnit] = info;
        else if (format == Format::Rewarded)
            control._readyRewarded[adUnit] = info;
        else if (auto banner = control._banners.find(adUnit); banner != control._banners.end())
            banner->second.Loaded = true;
        RaiseLoaded(format, adUnit, info);
        if (format == Format::Banner) {
            DrawBanner(adUnit);
            auto banner = control._banners.find(adUnit);
            // A banner that is already visible when its fill arrives is paid here; one that is
            // shown after its fill is paid in ShowBanner. A hidden banner loads without being
            // paid.
            if (banner != control._banners.end() && banner->second.Visible) {
                auto& events = MaxAds::Events();
                Raise([&events, adUnit, info] { events.OnBannerRevenuePaid(adUnit, info); });
            }
        }
    }

    // Ends in one of two ways: a display failure raised at the next frame, or an ad on the screen
    // whose later events come from Handlers.
    static void Show(bool rewarded, const std::string& adUnit) {
        MaxAdsControl& control = Control();
        auto& ready = rewarded ? control._readyRewarded : control._readyInterstitials;
        auto found = ready.find(adUnit);
        TestAdScreen& screen = TestAdScreen::Current();
        // The order of the tests matters. With no ad ready, the scripted failure isn't taken and
        // stays for a later show; with one ready, it is taken even if the screen is also busy.
        const bool failed = found == ready.end() || control.TakeDisplayFailure(adUnit) || screen.Shown();
        // Copied before the erase below, which invalidates the iterator. With nothing ready, a
        // fresh record is made so that the failure event still carries one.
        MaxAdInfo info =
            found == ready.end() ? MakeInfo(adUnit, rewarded ? "REWARDED" : "INTER") : found->second;
        // The ad is used up even when the display fails, so another show needs another load.
        if (found != ready.end())
            ready.erase(found);
        if (failed) {
            const MaxErrorInfo error{MaxErrorCode::FullscreenAdNotReady, "The ad could not be displayed."};
            auto& events = MaxAds::Events();
            // Waiting a frame keeps failure handlers from running inside the caller's show call.
            // The error is the same for a missing ad, a scripted failure and a busy screen.
            Deliver(Timing::NextFrame(), [&events, rewarded, adUnit, error, info] {
                Raise([&events, rewarded, adUnit, error, info] {
                    if (rewarded)
                        events.OnRewardedDisplayFailed(adUnit, error, info);
                    else
                        events.OnInterstitialDisplayFailed(adUnit, error, info);
                });
            });
            return;
        }
        // Set before the screen is asked to show, so the reports that update or clear it find this
        // ad.
        control._shown = MaxShownAd{adUnit, info, rewarded, false};
        screen.Show({rewarded ? "Rewarded" : "Interstitial", adUnit, info.NetworkName, info.Revenue},
                    control.CloseDelay(), Handlers(rewarded, adUnit, info));
    }

    // What the drawn test ad's reports raise.
    static TestAdHandlers Handlers(bool rewarded, const std::string& adUnit, const MaxAdInfo& info) {
        auto& events = MaxAds::Events();
        TestAdHandlers handlers;
        handlers.Displayed = [&events, rewarded, adUnit, info] {
            LogStandIn("MAX", std::string("showing the test ") + info.AdFormat + " ad of " + adUnit);
            // Both events go in one callback, so the display is reported before the payment on a
            // worker thread too.
            Raise([&events, rewarded, adUnit, info] {
                if (rewarded) {
                    events.OnRewardedDisplayed(adUnit, info);
                    events.OnRewardedRevenuePaid(adUnit, info);
                } else {
                    events.OnInterstitialDisplayed(adUnit, info);
                    events.OnInterstitialRevenuePaid(adUnit, info);
                }
            });
        };
        // The reward of 1 "coins" is granted when the close button starts to work, not when the ad
        // closes, so it comes before the hidden event. With the default close delay that is 2
        // seconds after the display.
        handlers.CloseEnabled = [&events, rewarded, adUnit, info] {
            if (auto& shown = Control()._shown)
                shown->CloseEnabled = true;
            if (rewarded)
                Raise([&events, adUnit, info] { events.OnRewardedReceivedReward(adUnit, "coins", 1, info); });
        };
        handlers.Clicked = [&events, rewarded, adUnit, info] {
            Raise([&events, rewarded, adUnit, info] {
                if (rewarded)
                    events.OnRewardedClicked(adUnit, info);
                else
                    events.OnInterstitialClicked(adUnit, info);
            });
        };
        handlers.Closed = [&events, rewarded, adUnit, info] {
            // Cleared before the hidden event, so its handlers see no shown ad in the control.
            Control()._shown.reset();
            LogStandIn("MAX", "the test ad of " + adUnit + " closed");
            Raise([&events, rewarded, adUnit, info] {
                if (rewarded)
                    events.OnRewardedHidden(adUnit, info);
                else
                    events.OnInterstitialHidden(adUnit, info);
            });
        };
        return handlers;
    }

    // DrawBanner leaves a banner that is already on screen alone, so a new width or colour shows
    // only after the old panel is removed.
    static void RedrawBanner(const std::string& adUnit) {
        TestAdScreen::Current().HideBanner(adUnit);
        DrawBanner(adUnit);
    }

    // Draws the banner while it is both loaded and shown.
    static void DrawBanner(const std::string& adUnit) {
        // An unknown ad unit gets a default entry here, neither loaded nor visible, and so ends up
        // hidden.
        const MaxBanner& banner = Control()._banners[adUnit];
        TestAdScreen& screen = TestAdScreen::Current();
        if (!banner.Loaded || !banner.Visible) {
            screen.HideBanner(adUnit);
            return;
        }
        if (screen.Banner(adUnit))
            return;
        const MaxColor color = banner.Background;
        screen.ShowBanner({"Banner", adUnit, Control().NetworkName(), Control().Revenue(adUnit)},
                          banner.Width, engine::Color{color.r, color.g, color.b, color.a},
                          MaxAds::IsTablet());
    }
};

const char* ToString(MaxErrorCode code) {
    switch (code) {
        case MaxErrorCode::Unspecified:
            return "Unspecified";
        case MaxErrorCode::NoFill:
            return "NoFill";
        case MaxErrorCode::AdLoadFailed:
            return "AdLoadFailed";
        case MaxErrorCode::NetworkError:
            return "NetworkError";
        case MaxErrorCode::NetworkTimeout:
            return "NetworkTimeout";
        case MaxErrorCode::FullscreenAdNotReady:
            return "FullscreenAdNotReady";
    }
    // Covers values outside the enumerators, such as a number cast to the type.
    return "Unspecified";
}

std::string MaxErrorInfo::ToString() const {
    // The namespace is needed because the member ToString hides the free function of that name.
    // NoFill with message "none" gives "MaxError{code=NoFill, message=none}".
    return std::string("MaxError{code=") + mediation::ToString(Code) + ", message=" + Message + "}";
}

MaxAdsControl& MaxAdsControl::Current() {
    return engine::App::Current().Local<MaxAdsControl>();
}

double MaxAdsControl::Revenue(const std::string& adUnit) const {
    auto found = _revenues.find(adUnit);
    return found == _revenues.end() ? 0.001 : found->second;
}

// Erasing the entry makes a failure work once: after FailNextDisplay the first call returns true
// and the next false. Setting it twice before a show still fails only one.
bool MaxAdsControl::TakeDisplayFailure(const std::string& adUnit) {
    auto found = _failDisplays.find(adUnit);
    if (found == _failDisplays.end())
        return false;
    _failDisplays.erase(found);
    return true;
}

bool MaxAdsControl::TapClose() {
    // The tap reaches the shared screen only while an ad from here is shown, so an ad that other
    // code put there isn't closed by it.
    return _shown && TestAdScreen::Current().TapClose();
}

void MaxAdsControl::TapAd() {
    if (_shown)
        TestAdScreen::Current().TapAd();
}

// With several banners on screen, returns the first in ad unit order: "a" before "b". The result
// points into the control's map and shows later changes to that banner; it is null when none is
// both visible and loaded.
const MaxBanner* MaxAdsControl::VisibleBanner() const {
    for (const auto& banner : _banners)
        if (banner.second.Visible && banner.second.Loaded)
            return &banner.second;
    return nullptr;
}

MaxAds::Callbacks& MaxAds::Events() {
    return engine::App::Current().Local<Callbacks>();
}

bool MaxAds::IsTablet() {
    return false;
}

void MaxAds::SetDoNotSell(bool doNotSell) {
    Control().Record(std::string("SetDoNotSell ") + (doNotSell ? "true" : "false"));
}

void MaxAds::SetVerboseLogging(bool enabled) {
    Control().Record(std::string("SetVerboseLogging ") + (enabled ? "true" : "false"));
}

void MaxAds::SetSdkKey(const std::string& key) {
    Control().Record("SetSdkKey " + key);
}

void MaxAds::SetUserId(const std::string& userId) {
    Control().Record("SetUserId " + userId);
}

void MaxAds::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) {
    std::string line = "SetTestDeviceAdvertisingIdentifiers";
    // Ids "a" and "b" are recorded as "SetTestDeviceAdvertisingIdentifiers a b"; an empty list
    // records the bare name.
    for (const std::string& id : ids)
        line += " " + id;
    Control().Record(line);
}

void MaxAds::SetExtraParameter(const std::string& key, const std::string& value) {
    Control().Record("SetExtraParameter " + key + " " + value);
    // Keeps only the last value of each key, while the recorded calls keep every one.
    Control()._extraParameters[key] = value;
}

void MaxAds::InitializeSdk() {
    Control().Record("InitializeSdk");
    auto& events = Events();
    Deliver(Timing::NextFrame(), [&events] {
        // Set before the event so that its handlers see the SDK as initialised. Until this frame
        // IsSdkInitialized stays false, even though InitializeSdk has returned.
        Control()._initialized = true;
        LogStandIn("MAX", "initialised");
        Raise([&events] { events.OnSdkInitialized(); });
    });
}

bool MaxAds::IsSdkInitialized() {
    return Control()._initialized;
}

void MaxAds::SetMuted(bool muted) {
    Control().Record(std::string("SetMuted ") + (muted ? "true" : "false"));
}

void MaxAds::SetHasUserConsent(bool consent) {
    Control().Record(std::string("SetHasUserConsent ") + (consent ? "true" : "false"));
}

void MaxAds::SetInterstitialExtraParameter(const std::string& adUnit, const std::string& key,
                                           const std::string& value) {
    // Recorded only; it doesn't appear in ExtraParameters.
    Control().Record("SetInterstitialExtraParameter " + adUnit + " " + key + " " + value);
}

void MaxAds::ShowMediationDebugger() {
    Control().Record("ShowMediationDebugger");
    LogStandIn("MAX", "the mediation debugger is not available on the desktop");
}

void MaxAds::LoadRewardedAd(const std::string& adUnit) {
    Control().Record("LoadRewardedAd " + adUnit);
    MaxAdsStandIn::LoadLater(Format::Rewarded, adUnit).Forget();
}

bool MaxAds::IsRewardedAdReady(const std::string& adUnit) {
    return Control()._readyRewarded.contains(adUnit);
}

void MaxAds::ShowRewardedAd(const std::string& adUnit) {
    Control().Record("ShowRewardedAd " + adUnit);
    MaxAdsStandIn::Show(true, adUnit);
}

void MaxAds::LoadInterstitial(const std::string& adUnit) {
    Control().Record("LoadInterstitial " + adUnit);
    MaxAdsStandIn::LoadLater(Format::Interstitial, adUnit).Forget();
}

bool MaxAds::IsInterstitialReady(const std::string& adUnit) {
    return Control()._readyInterstitials.contains(adUnit);
}

void MaxAds::ShowInterstitial(const std::string& adUnit) {
    Control().Record("ShowInterstitial " + adUnit);
    MaxAdsStandIn::Show(false, adUnit);
}

void MaxAds::CreateBanner(const std::string& adUnit, MaxBannerPosition position) {
    // The position is recorded as its enumeration number, so BottomCenter on unit "u" gives
    // "CreateBanner u 7".
    Control().Record("CreateBanner " + adUnit + " " + std::to_string(static_cast<int>(position)));
    // Reuses an existing entry, so a width, colour or visibility set before creation is kept.
    MaxBanner& banner = Control()._banners[adUnit];
    banner.Position = position;
    MaxAdsStandIn::LoadLater(Format::Banner, adUnit).Forget();
}

void MaxAds::SetBannerWidth(const std::string& adUnit, float width) {
    // The record drops the fraction, but the banner keeps it: 320.5 is recorded as 320 and drawn
    // at 320.5.
    Control().Record("SetBannerWidth " + adUnit + " " + std::to_string(static_cast<int>(width)));
    Control()._banners[adUnit].Width = width;
    MaxAdsStandIn::RedrawBanner(adUnit);
}

void MaxAds::ShowBanner(const std::string& adUnit) {
    Control().Record("ShowBanner " + adUnit);
    MaxBanner& banner = Control()._banners[adUnit];
    // Read before the flag is set, to tell a real change from a repeated call. Showing a visible
    // banner again pays nothing; hiding and showing a loaded one pays again.
    const bool wasVisible = banner.Visible;
    banner.Visible = true;
    if (banner.Loaded && !wasVisible) {
        auto& events = Events();
        const MaxAdInfo info = MakeInfo(adUnit, "BANNER");
        Raise([&events, adUnit, info] { events.OnBannerRevenuePaid(adUnit, info); });
    }
    MaxAdsStandIn::DrawBanner(adUnit);
}

void MaxAds::HideBanner(const std::string& adUnit) {
    Control().Record("HideBanner " + adUnit);
    // Loaded is left as it is, so the next ShowBanner can draw without a new load.
    Control()._banners[adUnit].Visible = false;
    MaxAdsStandIn::DrawBanner(adUnit);
}

void MaxAds::SetBannerPlacement(const std::string& adUnit, const std::string& placement) {
    Control().Record("SetBannerPlacement " + adUnit + " " + placement);
    Control()._banners[adUnit].Placement = placement;
}

void MaxAds::SetBannerBackgroundColor(const std::string& adUnit, MaxColor color) {
    Control().Record("SetBannerBackgroundColor " + adUnit);
    Control()._banners[adUnit].Background = color;
    MaxAdsStandIn::RedrawBanner(adUnit);
}

}  // namespace sdks::mediation
