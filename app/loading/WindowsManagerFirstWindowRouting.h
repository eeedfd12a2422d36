#pragma once

#include <memory>
#include <tuple>

#include "app/loading/IFirstWindowRouting.h"
#include "services/recording/CallRecorder.h"
#include "services/reload/AppReloadService.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Loading {

// The first window's routing while the game's menu routing is not registered: the menu window is put on
// screen through the window manager as it stands, and a start of the main game, which needs the gameplay
// routing, is recorded.
class WindowsManagerFirstWindowRouting final : public IFirstWindowRouting {
  public:
    using Interfaces = std::tuple<IFirstWindowRouting>;
    using Dependencies = std::tuple<Orvanta::UI::WindowsManager, Services::Reload::AppReloadService>;

    WindowsManagerFirstWindowRouting(std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager,
                                     std::shared_ptr<Services::Reload::AppReloadService> appReloadService);

    void AddListenerForReinit() override;
    void OpenMainMenu() override;
    bool StartGame(bool isNewGame, std::optional<std::string> openFrom) override;

    const Services::CallRecorder& Recorded() const { return _recorder; }

  private:
    std::shared_ptr<Orvanta::UI::WindowsManager> _windowsManager;
    std::shared_ptr<Services::Reload::AppReloadService> _appReloadService;
    Services::CallRecorder _recorder{"GameplayRouting"};
};

}  // namespace Client::Loading
