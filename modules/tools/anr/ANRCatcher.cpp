/*
 * Keeps a watchdog plug-in informed of the session id, the topmost window and whether an ad is
 * showing. Init makes the plug-in, subscribes to the session, window and ad events, sends the
 * first session and window values and then starts the watchdog; Dispose removes the subscriptions.
 * The event handlers all send their values through SetParam. If the plug-in raises an SdkError it
 * is dropped, and later updates do nothing.
 */
#include "modules/tools/anr/ANRCatcher.h"

#include <array>
#include <string>
#include <utility>

#include "core/tools/SessionManager.h"
#include "engine/log/Log.h"
#include "sdks/common/SdkError.h"
#include "sdks/plugins/Activity.h"

namespace Orvanta::Tools::ANRCatcher {
namespace {

using UI::WindowLayersEnum;

// The layers from the one drawn on top down.
constexpr std::array kLayersFromTop{WindowLayersEnum::Popover, WindowLayersEnum::Popup,
                                    WindowLayersEnum::Fullscreen, WindowLayersEnum::Splash};

// Removes every occurrence, so "Shop(Clone)(Clone)" becomes "Shop". The search resumes where the
// text was cut, since the next occurrence may have moved to that very position.
std::string WithoutClone(std::string name) {
    static constexpr std::string_view kClone = "(Clone)";
    for (auto found = name.find(kClone); found != std::string::npos; found = name.find(kClone, found))
        name.erase(found, kClone.size());
    return name;
}

}  // namespace

// The windows manager is not kept alive from here: its raw pointer goes into a handle that is
// checked for null before each use. The ads controller is owned jointly.
ANRCatcher::ANRCatcher(std::shared_ptr<UI::WindowsManager> windowsManager,
                       std::shared_ptr<Ads::IAdsController> adsController)
    : _windowsManager(windowsManager.get()), _adsController(std::move(adsController)) {}

void ANRCatcher::Init() {
    // A second call would otherwise add each handler twice.
    if (_initialized)
        return;
    _initialized = true;
    try {
        _plugin.emplace(sdks::plugins::CurrentActivity());
    } catch (const sdks::SdkError& error) {
        DropPlugin("cannot be made", error);
    }
    Core::Tools::SessionManager::OnNewSession().Add(this, &ANRCatcher::UpdateSessionId);
    // Sends the current id at once instead of waiting for the next new session.
    UpdateSessionId();
    if (UI::WindowsManager* windows = _windowsManager.Get()) {
        windows->OnOpenWindow().Add(this, &ANRCatcher::OnWindowChanged);
        windows->OnCloseWindow().Add(this, &ANRCatcher::OnWindowChanged);
    }
    UpdateWindow();
    _adsController->OnBeforeInterstitialShow().Add(this, &ANRCatcher::OnBeforeAdShow);
    _adsController->OnBeforeRewardShow().Add(this, &ANRCatcher::OnBeforeAdShow);
    _adsController->OnInterstitialClosed().Add(this, &ANRCatcher::OnAdClosed);
    _adsController->OnRewardedClosed().Add(this, &ANRCatcher::OnAdClosed);
    // The plug-in may be missing because it could not be made or because one of the updates above
    // dropped it.
    if (!_plugin)
        return;
    try {
        // Comes last, so the session and window values have been sent before the watchdog starts.
        _plugin->startWatchdog();
    } catch (const sdks::SdkError& error) {
        DropPlugin("cannot be started", error);
    }
}

void ANRCatcher::Dispose() {
    if (!_initialized)
        return;
    _initialized = false;
    Core::Tools::SessionManager::OnNewSession().Remove(this, &ANRCatcher::UpdateSessionId);
    // The windows manager may be gone by now, and then there is nothing to unsubscribe from.
    if (UI::WindowsManager* windows = _windowsManager.Get()) {
        windows->OnOpenWindow().Remove(this, &ANRCatcher::OnWindowChanged);
        windows->OnCloseWindow().Remove(this, &ANRCatcher::OnWindowChanged);
    }
    _adsController->OnBeforeInterstitialShow().Remove(this, &ANRCatcher::OnBeforeAdShow);
    _adsController->OnBeforeRewardShow().Remove(this, &ANRCatcher::OnBeforeAdShow);
    _adsController->OnInterstitialClosed().Remove(this, &ANRCatcher::OnAdClosed);
    _adsController->OnRewardedClosed().Remove(this, &ANRCatcher::OnAdClosed);
}

void ANRCatcher::SetParam(std::string_view key, std::string_view value) {
    if (!_plugin)
        return;
    try {
        _plugin->setParam(key, value);
    } catch (const sdks::SdkError& error) {
        DropPlugin("cannot take its parameters", error);
    }
}

void ANRCatcher::UpdateSessionId() {
    SetParam("session_id", Core::Tools::SessionManager::SessionID());
}

void ANRCatcher::UpdateWindow() {
    UI::WindowsManager* windows = _windowsManager.Get();
    // Stops at the first layer that has a window: with a popup over a fullscreen window, the
    // popup's name is sent. Without a windows manager no layer matches.
    for (WindowLayersEnum layer : kLayersFromTop)
        if (UI::BaseWindow* top = windows ? windows->TopWindow(layer) : nullptr) {
            SetParam("last_window", WithoutClone(top->GetGameObject().Name()));
            return;
        }
    // Replaces the last name when no window is open, so that a closed window is not still
    // reported.
    SetParam("last_window", "");
}

void ANRCatcher::UpdateAdState(bool isShow) {
    SetParam("is_ads", isShow ? "1" : "0");
}

// Opening and closing are handled alike: closing a window can uncover another, so the layers are
// searched afresh.
void ANRCatcher::OnWindowChanged(bool) {
    UpdateWindow();
}

void ANRCatcher::OnBeforeAdShow() {
    UpdateAdState(true);
}

void ANRCatcher::OnAdClosed(const Ads::AdInfo&) {
    UpdateAdState(false);
}

void ANRCatcher::DropPlugin(std::string_view what, const std::exception& error) {
    // From here on SetParam returns early; the plug-in is made again only by an Init that follows
    // a Dispose.
    _plugin.reset();
    engine::Log::Warning("[ANRCatcher] The watchdog plug-in " + std::string(what) +
                         "; the game runs without it: " + error.what());
}

}  // namespace Orvanta::Tools::ANRCatcher
