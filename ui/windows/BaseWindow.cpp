/*
 * Supplies the default behaviour of windows: switching the canvas and the raycaster, passing close
 * requests on to the manager and hearing the back key. The close button and the back key both end
 * in OnCloseButtonClicked, which by default goes through Close and CloseNative to the manager.
 * Show and Hide return empty sequences for subclasses to replace, while the start and end hooks
 * switch drawing, input and the key subscription.
 */
#include "ui/windows/BaseWindow.h"

#include <utility>

#include "core/tools/MainTimer.h"
#include "engine/input/Input.h"
#include "engine/object/Lifetime.h"
#include "ui/windows/WindowsManager.h"

namespace Orvanta::UI {

using Core::Tools::MainTimer;

namespace {

constexpr int kSortingOrderWithoutCanvas = 10;
constexpr float kDestroyDelay = 0.5f;

}  // namespace

bool BaseWindow::IsShowing() const {
    return _canvas && _canvas->Enabled();
}

int BaseWindow::SortingOrder() const {
    return _canvas ? _canvas->SortingOrder() : kSortingOrderWithoutCanvas;
}

void BaseWindow::SetSortingOrder(int order) {
    if (!_canvas)
        return;
    _canvas->SetOverrideSorting(true);
    _canvas->SetSortingOrder(order);
}

void BaseWindow::InitializeWindow(WindowsManager& manager) {
    _windowsManager = &manager;
    if (_closeButton)
        _closeButton->OnClick().Add(this, &BaseWindow::OnCloseButtonClicked);
}

void BaseWindow::OnCloseButtonClicked() {
    Close();
}

engine::Sequence BaseWindow::Close() {
    return CloseNative();
}

engine::Sequence BaseWindow::Close(std::function<void()> closeCallback) {
    engine::Sequence sequence = CloseNative();
    if (closeCallback)
        sequence.OnComplete(std::move(closeCallback));
    return sequence;
}

engine::Sequence BaseWindow::CloseNative() {
    // Before InitializeWindow there is no manager to close through: the caller gets an empty
    // sequence it can still attach a callback to, and the canvas stays as it is.
    if (!_windowsManager)
        return engine::Sequence::Create();
    return _windowsManager->Close(this);
}

// Touches the canvas and the raycaster only. The back-key subscription is dropped in OnStartHide
// or OnDestroy, so a caller that skips both leaves the window listening.
void BaseWindow::HideFast() {
    SetCanvasEnabled(false);
    SetRaycasterEnabled(false);
}

void BaseWindow::ShowFast() {
    SetCanvasEnabled(true);
    SetRaycasterEnabled(true);
}

engine::Sequence BaseWindow::Hide() {
    return engine::Sequence::Create();
}

engine::Sequence BaseWindow::Show() {
    return engine::Sequence::Create();
}

void BaseWindow::OnHided() {
    SetCanvasEnabled(false);
}

void BaseWindow::OnShowed() {
    SetRaycasterEnabled(true);
    if (BackButtonEnabled)
        SubscribeEscapeButton();
}

void BaseWindow::OnStartHide() {
    SetRaycasterEnabled(false);
    // Whatever the flag says now: it may have been switched off while the window listened.
    UnsubscribeEscapeButton();
}

void BaseWindow::OnStartShow() {
    SetCanvasEnabled(true);
}

void BaseWindow::Dispose() {
    // The object lives on, hidden, for the length of the delay. On an object that is already
    // destroyed the call does nothing.
    if (IsDestroyAfterClose && !GetGameObject().IsDestroyed())
        engine::Destroy(GetGameObject(), kDestroyDelay);
}

void BaseWindow::CallShowedCallback() {
    if (_onShowedCallback.HasSubscribers())
        _onShowedCallback.Invoke();
}

void BaseWindow::CallHidedCallback() {
    if (_onDisposeCallback.HasSubscribers())
        _onDisposeCallback.Invoke();
}

void BaseWindow::SubscribeEscapeButton() {
    UnsubscribeEscapeButton();  // one subscription, however often the window is shown
    MainTimer::OnTick().Add(this, &BaseWindow::CheckEscapeButton);
}

void BaseWindow::UnsubscribeEscapeButton() {
    MainTimer::OnTick().Remove(this, &BaseWindow::CheckEscapeButton);
}

WindowsManager* BaseWindow::Manager() const {
    return _windowsManager.Get();
}

void BaseWindow::OnDestroy() {
    // A window destroyed while shown must not be called by the timer afterwards.
    UnsubscribeEscapeButton();
}

void BaseWindow::SetCanvasEnabled(bool enabled) {
    if (_canvas)
        _canvas->SetEnabled(enabled);
}

void BaseWindow::SetRaycasterEnabled(bool enabled) {
    if (_canvasRaycaster)
        _canvasRaycaster->SetEnabled(enabled);
}

// Acts on the key's release. The tick reaches each window that listens, so the top-window test is
// what makes one press close one window.
void BaseWindow::CheckEscapeButton() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && _windowsManager &&
        _windowsManager->IsTopWindow<BaseWindow>(*this, true))
        OnCloseButtonClicked();
}

}  // namespace Orvanta::UI
