/*
 * Fetches the quiz window for its caller and opens the exit confirmation with the caller's two
 * callbacks.
 */
#include "app/gameplay/QuizScreens.h"

#include <utility>

#include "engine/log/Log.h"
#include "screens/windows/ExitGameWindow.h"
#include "screens/windows/QuizWindow.h"

namespace Client::Gameplay {

QuizScreens::QuizScreens(std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager)
    : _windowsManager(windowsManager.get()) {}

GameLifecycle::Modes::IQuizWindow* QuizScreens::GetQuizWindow() {
    return _windowsManager->GetWindow<Windows::QuizWindow>();
}

void QuizScreens::OpenExitConfirmation(std::function<void()> onExit, std::function<void()> onCancel) {
    auto* window = _windowsManager->GetWindow<Windows::ExitGameWindow>();
    if (!window) {
        engine::Log::Error(
            "[QuizScreens] The window catalogue has no ExitGameWindow; the quiz is left at once.");
        // With no window to ask in, the exit counts as confirmed: onExit runs before this method
        // returns, and onCancel is dropped.
        onExit();
        return;
    }
    // The callbacks are handed over before the window opens, so it never shows without them.
    window->Initialize(std::move(onExit), std::move(onCancel));
    _windowsManager->Open(*window);
}

}  // namespace Client::Gameplay
