/*
 * Closes the level's exit pop-up without animation and shows its description when an exit starts.
 * Both Close overloads end in the one taking a callback, and both exit overrides show the text
 * before handing over to ExitWindow.
 */
#include "screens/windows/ExitGameWindow.h"

#include "ui/localization/LocalizationText.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Windows {

engine::Sequence ExitGameWindow::Close() {
    return Close(std::function<void()>{});
}

engine::Sequence ExitGameWindow::Close(std::function<void()> closeCallback) {
    if (Manager())
        Manager()->CloseFast(this);
    // Runs even without a manager; the empty function from the other overload is skipped here.
    if (closeCallback)
        closeCallback();
    return {};
}

void ExitGameWindow::ShowDescription() {
    if (_description)
        Orvanta::Localizations::LocalizationText::Show(*_description,
                                                       Orvanta::Localizations::Rule::Create("exit_text"));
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
