#include "screens/windows/ExitGameWindow.h"

#include "core/tools/StringExtensions.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Windows {

engine::Sequence ExitGameWindow::Close() {
    return Close(std::function<void()>{});
}

engine::Sequence ExitGameWindow::Close(std::function<void()> closeCallback) {
    if (Manager())
        Manager()->CloseFast(this);
    if (closeCallback)
        closeCallback();
    return {};
}

void ExitGameWindow::ShowDescription() {
    if (_description)
        _description->SetText(Orvanta::Core::Tools::Extensions::Translate("exit_text"));
}

void ExitGameWindow::ExitApp() {
    ShowDescription();
    ExitWindow::ExitApp();
}

void ExitGameWindow::ExitGame() {
    ShowDescription();
    ExitWindow::ExitGame();
}

}  // namespace Client::Windows
