/*
 * Ties the lost-level pop-up's controls to the base window's show and close steps. Input is
 * blocked as soon as a close begins and given back when a show has finished. The currencies panel
 * is active from the start of a show until the hide has ended.
 */
#include "screens/windows/LoseWindow.h"

namespace Client::Windows {

void LoseWindow::SetParts(const Parts& parts) {
    _content = parts.content;
    _currenciesPanel = parts.currenciesPanel;
    _menuButton = parts.menuButton;
    _restartButton = parts.restartButton;
    _buttonsSpace = parts.buttonsSpace;
    _closeButton = parts.closeButton;
    SetCloseButton(parts.closeButton);
}

void LoseWindow::Initialize(bool canRestart) {
    if (_restartButton)
        _restartButton->GetGameObject().SetActive(canRestart);
    if (_buttonsSpace)
        _buttonsSpace->SetActive(canRestart);
}

void LoseWindow::BlockInput() {
    if (_content)
        _content->SetBlocksRaycasts(false);
}

void LoseWindow::UnblockInput() {
    if (_content)
        _content->SetBlocksRaycasts(true);
}

engine::Sequence LoseWindow::Close() {
    BlockInput();
    // The close callback runs after the animation, so it holds a Ref and tests it: a window
    // destroyed in the meantime raises no OnClose.
    engine::Ref<LoseWindow> self(*this);
    return BaseWindowAnimatedPosAlpha::Close([self] {
        if (self)
            self->OnClose.Invoke();
    });
}

void LoseWindow::OnStartShow() {
    BaseWindowAnimatedPosAlpha::OnStartShow();
    if (_currenciesPanel)
        _currenciesPanel->OnActivate();
}

void LoseWindow::OnShowed() {
    BaseWindowAnimatedPosAlpha::OnShowed();
    UnblockInput();
}

void LoseWindow::OnHided() {
    BaseWindowAnimatedPosAlpha::OnHided();
    if (_currenciesPanel)
        _currenciesPanel->OnDeactivate();
}

void LoseWindow::OnDestroy() {
    OnClose.RemoveAll();
    BaseWindowAnimatedPosAlpha::OnDestroy();
}

}  // namespace Client::Windows
