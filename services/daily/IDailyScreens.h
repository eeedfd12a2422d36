#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"
#include "services/daily/IDailyWindow.h"

namespace Client::Scripts::DataManger::Services {

// The screens and the routing above the services, as the daily puzzles reach them.
class IDailyScreens {
  public:
    virtual ~IDailyScreens() = default;

    // The daily window, made when needed; none when the game has no daily window.
    virtual IDailyWindow* GetDailyWindow() = 0;
    // Shows the window in place of the current full-screen window.
    virtual void ReplaceCurrent(IDailyWindow& window) = 0;
    virtual void CloseDailyWindow() = 0;
    // Opens the trophy claim pop-up with the icon and the text; winSound asks for a sound, claimed runs at
    // each claim.
    virtual void OpenTrophyClaimPopup(std::shared_ptr<engine::ui::Sprite> icon, const std::string& text,
                                      std::function<void(const std::string&)> winSound,
                                      std::function<void()> claimed) = 0;
    virtual void CloseLoadingLevelPopup() = 0;
    // Starts the daily game of the chosen date; whether its machine took it.
    virtual bool StartDailyGame(bool isNewGame) = 0;
};

}  // namespace Client::Scripts::DataManger::Services
