/*
 * Shows the menu through the window manager, also on each re-initialisation once the listener is
 * added, and answers a start of the main game by recording it.
 */
#include "app/loading/WindowsManagerFirstWindowRouting.h"

#include <stdexcept>
#include <utility>

#include "screens/windows/MenuWindow.h"

namespace Client::Loading {

WindowsManagerFirstWindowRouting::WindowsManagerFirstWindowRouting(
    std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager,
    std::shared_ptr<Services::Reload::AppReloadService> appReloadService)
    : _windowsManager(std::move(windowsManager)), _appReloadService(std::move(appReloadService)) {}

void WindowsManagerFirstWindowRouting::AddListenerForReinit() {
    _appReloadService->OnAppReInit().Add([this] { OpenMainMenu(); });
}

void WindowsManagerFirstWindowRouting::OpenMainMenu() {
    auto* menu = _windowsManager->GetWindow<Windows::MenuWindow>();
    if (!menu)
        throw std::runtime_error("The menu window has no template.");
    _windowsManager->ReplaceCurrent(*menu);
}

bool WindowsManagerFirstWindowRouting::StartGame(bool isNewGame, std::optional<std::string> openFrom) {
    // StartGame(false, std::nullopt) is recorded as "StartGame(continued)"; openFrom is not part
    // of the entry. The caller gets true in either case.
    _recorder.Record(std::string("StartGame(") + (isNewGame ? "new" : "continued") + ")");
    return true;
}

}  // namespace Client::Loading
