/*
 * Looks up the level and win screens in the window manager by their type and turns a missing one
 * into an exception, so callers get references and need no null check. The win screen goes out
 * through one member view, pointed at the current window on each request.
 */
#include "app/gameplay/GameScreens.h"

#include <string>

#include "engine/errors/Errors.h"
#include "screens/windows/DailyGameWindow.h"
#include "screens/windows/GameWindow.h"

namespace Client::Gameplay {

GameScreens::GameScreens(std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager)
    : _windowsManager(windowsManager.get()) {}

template <class TWindow>
TWindow& GameScreens::Screen(const char* name) {
    TWindow* window = _windowsManager->GetWindow<TWindow>();
    if (!window)
        throw engine::InvalidOperationError(std::string("The window catalogue has no ") + name + ".");
    return *window;
}

GameLifecycle::Data::ICommonGameWindow& GameScreens::GetGameWindow() {
    return Screen<Windows::GameWindow>("GameWindow");
}

GameLifecycle::Data::ICommonGameWindow& GameScreens::GetDailyGameWindow() {
    return Screen<Windows::DailyGameWindow>("DailyGameWindow");
}

GameLifecycle::Data::IWinWindow& GameScreens::GetWinWindow() {
    // The view's pointer starts out null and its methods use it unchecked, so the bind has to come
    // before the view is returned.
    _winScreen.Bind(Screen<Windows::WinWindow>("WinWindow"));
    return _winScreen;
}

}  // namespace Client::Gameplay
