#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "gametools/WindowsAnalyticsService.h"
#include "gameplay/common/IAlertPopups.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Scripts::Services {

// The one place that shows the game's three alerts about missing resources: no internet, no rewarded video,
// levels still loading. Each is reported to analytics with its place, and the no-internet alert takes its
// text from the place. Main thread only.
class AlertPopupsBehaviorService final : public IAlertPopups {
  public:
    using Dependencies = std::tuple<Orvanta::UI::WindowsManager, Client::Analytics::WindowsAnalyticsService>;

    AlertPopupsBehaviorService(std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager,
                               std::shared_ptr<Client::Analytics::WindowsAnalyticsService> windowsAnalytics);

    // The no-connection pop-up in place of the top window, its text translated from the place's key; the
    // first press of try again calls tryAgainClick, when one is given.
    void ShowNoInternet(NoInternetPlace place, std::function<void()> tryAgainClick = {}) override;
    void ShowNoVideoAvailableWindow(NoInternetPlace place) override;
    // Null when the pop-up has no template.
    ::Client::Game::Loadings::LoadingLevelPopup* ShowLoadingLevelsPopup(
        NoInternetPlace place, std::function<void()> onClose = {}) override;

    // The text key of the no-internet alert for a place; "connection_text" for a place without its own.
    static std::string NoInternetTextKey(NoInternetPlace place);
    // The place as analytics names it; "unknown" for a place without a name.
    static std::string MapNoInternetPlaceToString(NoInternetPlace place);

  private:
    engine::Ref<Orvanta::UI::WindowsManager> _windowsManager;
    std::shared_ptr<Client::Analytics::WindowsAnalyticsService> _windowsAnalytics;
};

}  // namespace Client::Scripts::Services
