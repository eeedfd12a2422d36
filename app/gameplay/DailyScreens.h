#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "engine/object/Object.h"
#include "screens/routing/GameplayRouting.h"
#include "services/daily/IDailyScreens.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Gameplay {

// The daily puzzles' screens from the window manager, and the daily game's start through the routing. The
// routing reaches the daily service through the daily game, so it is handed over once made (SetRouting) and
// held weakly.
class DailyScreens final : public Scripts::DataManger::Services::IDailyScreens {
  public:
    using Interfaces = std::tuple<Scripts::DataManger::Services::IDailyScreens>;
    using Dependencies = std::tuple<Orvanta::UI::WindowsManager>;

    explicit DailyScreens(std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager);
    void SetRouting(const std::shared_ptr<Routing::GameplayRouting>& gameplayRouting) {
        _gameplayRouting = gameplayRouting;
    }

    Scripts::DataManger::Services::IDailyWindow* GetDailyWindow() override;
    void ReplaceCurrent(Scripts::DataManger::Services::IDailyWindow& window) override;
    void CloseDailyWindow() override;
    void OpenTrophyClaimPopup(std::shared_ptr<engine::ui::Sprite> icon, const std::string& text,
                              std::function<void(const std::string&)> winSound,
                              std::function<void()> claimed) override;
    void CloseLoadingLevelPopup() override;
    bool StartDailyGame(bool isNewGame) override;

  private:
    engine::Ref<Orvanta::UI::WindowsManager> _windowsManager;
    std::weak_ptr<Routing::GameplayRouting> _gameplayRouting;
};

}  // namespace Client::Gameplay
