#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <tuple>

#include "ads/IAdsController.h"
#include "engine/di/EntryPoints.h"
#include "engine/object/Object.h"
#include "sdks/plugins/anr/ANRPlugin.h"
#include "ui/windows/WindowsManager.h"

namespace Orvanta::Tools::ANRCatcher {

// Starts the native watchdog that reports when the application stops responding, and keeps it told of
// three facts that help to read its reports (all texts):
//   "session_id"  the current session's identifier, again at every new session;
//   "last_window" the name of the top window of the highest layer that holds one (pop-over, pop-up, full
//                 screen, splash), "(Clone)" removed, after every open and close; empty with none open;
//   "is_ads"      "1" from just before an interstitial or rewarded advertisement shows until it closes, "0"
//                 after; not sent before the first advertisement event.
// The watchdog never stands in the way of the game: a plug-in that cannot be reached, made or started is a
// warning, and the game runs without it. Runs until the container disposes of it. Main thread only.
class ANRCatcher : public engine::di::IDisposable {
  public:
    using Dependencies = std::tuple<UI::WindowsManager, Ads::IAdsController>;

    ANRCatcher(std::shared_ptr<UI::WindowsManager> windowsManager,
               std::shared_ptr<Ads::IAdsController> adsController);

    // Makes and starts the plug-in and subscribes to the sessions, the windows and the advertisements; once.
    void Init();
    // Hands the parameter to the plug-in; nothing without one.
    void SetParam(std::string_view key, std::string_view value);
    // Lets go of every subscription.
    void Dispose() override;

  private:
    void UpdateSessionId();
    void UpdateWindow();
    void UpdateAdState(bool isShow);
    void OnWindowChanged(bool);
    void OnBeforeAdShow();
    void OnAdClosed(const Ads::AdInfo&);
    // Drops the plug-in after a failed call, with a warning naming what failed.
    void DropPlugin(std::string_view what, const std::exception& error);

    bool _initialized = false;
    std::optional<sdks::plugins::ANRPlugin> _plugin;
    engine::Ref<UI::WindowsManager> _windowsManager;
    std::shared_ptr<Ads::IAdsController> _adsController;
};

}  // namespace Orvanta::Tools::ANRCatcher
