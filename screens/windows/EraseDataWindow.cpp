/*
 * Moves the player on from the first erase question by replacing this window through its manager,
 * so the dialogs don't stack up. Start adds the two button handlers and OnDestroy removes the same
 * two. Both ways back share BackToSettings.
 */
#include "screens/windows/EraseDataWindow.h"

#include "screens/windows/ConfirmEraseWindow.h"
#include "screens/windows/ReturnToSettings.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Windows {

void EraseDataWindow::Start() {
    BaseWindowAnimatedPos::Start();
    _deleteButton->OnClick().Add(this, &EraseDataWindow::OpenConfirmation);
    _cancelButton->OnClick().Add(this, &EraseDataWindow::BackToSettings);
}

void EraseDataWindow::OnDestroy() {
    if (_deleteButton)
        _deleteButton->OnClick().Remove(this, &EraseDataWindow::OpenConfirmation);
    if (_cancelButton)
        _cancelButton->OnClick().Remove(this, &EraseDataWindow::BackToSettings);
    BaseWindowAnimatedPos::OnDestroy();
}

void EraseDataWindow::OnCloseButtonClicked() {
    BackToSettings();
}

void EraseDataWindow::OpenConfirmation() {
    // Without a manager there is nothing to replace the window in, and the press does nothing.
    if (Manager())
        Manager()->Replace<ConfirmEraseWindow>(this);
}

void EraseDataWindow::BackToSettings() {
    if (Manager())
        ReturnToSettings(*Manager(), *this);
}

}  // namespace Client::Windows
