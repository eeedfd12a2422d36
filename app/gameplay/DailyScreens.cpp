/*
 * Opens, replaces and closes the daily challenge's windows through the windows manager, and starts
 * the daily game through the gameplay routing. A missing trophy popup or routing is logged as an
 * error, and the call then ends without its effect.
 */
#include "app/gameplay/DailyScreens.h"

#include <utility>

#include "engine/log/Log.h"
#include "gameplay/popups/LoadingLevelPopup.h"
#include "gameplay/popups/TrophyClaimPopup.h"
#include "screens/windows/DailyWindow.h"

namespace Client::Gameplay {

using Scripts::DataManger::Services::IDailyWindow;

DailyScreens::DailyScreens(std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager)
    : _windowsManager(windowsManager.get()) {}

IDailyWindow* DailyScreens::GetDailyWindow() {
    return _windowsManager->GetWindow<Windows::DailyWindow>();
}

void DailyScreens::ReplaceCurrent(IDailyWindow& window) {
    // IDailyWindow is not what the manager works with, so the cast looks for the BaseWindow side
    // of the same object; an implementation without one is ignored.
    if (auto* shown = dynamic_cast<Orvanta::UI::BaseWindow*>(&window))
        _windowsManager->ReplaceCurrent(*shown);
}

void DailyScreens::CloseDailyWindow() {
    _windowsManager->Close<Windows::DailyWindow>();
}

void DailyScreens::OpenTrophyClaimPopup(std::shared_ptr<engine::ui::Sprite> icon, const std::string& text,
                                        std::function<void(const std::string&)> winSound,
                                        std::function<void()> claimed) {
    auto* popup = _windowsManager->GetWindow<Game::TrophyClaimPopup>();
    if (!popup) {
        engine::Log::Error("[DailyScreens] The window catalogue has no TrophyClaimPopup");
        // Neither callback runs on this path, so a caller can't count on claimed being called.
        return;
    }
    // Handlers left from an earlier opening are cleared first; otherwise a popup opened twice
    // would run two claims on one click.
    popup->OnPlayWinSound().RemoveAll();
    popup->ClaimButtonClicked().RemoveAll();
    popup->OnPlayWinSound().Add([winSound = std::move(winSound)](std::string sound) { winSound(sound); });
    popup->Init(std::move(icon), text);
    popup->ClaimButtonClicked().Add([popup, claimed = std::move(claimed)] {
        popup->ClaimButtonClicked().RemoveAll();
        claimed();
    });
    _windowsManager->Open(*popup);
}

void DailyScreens::CloseLoadingLevelPopup() {
    _windowsManager->Close<Game::Loadings::LoadingLevelPopup>();
}

bool DailyScreens::StartDailyGame(bool isNewGame) {
    // Locking keeps the routing alive for the length of the call; false tells the caller that it
    // was already gone or never set.
    std::shared_ptr<Routing::GameplayRouting> routing = _gameplayRouting.lock();
    if (!routing) {
        engine::Log::Error("[DailyScreens] No gameplay routing to start the daily game with");
        return false;
    }
    return routing->StartDailyGame(isNewGame, std::nullopt);
}

}  // namespace Client::Gameplay
