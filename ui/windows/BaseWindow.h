#pragma once

#include <functional>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/windows/WindowLayersEnum.h"

namespace Orvanta::UI {

class WindowsManager;

// The base of every window: a component on an object with its own canvas, made, stacked, shown and hidden by
// the window manager. Driven by the manager, the canvas goes on when a show starts and off when a hide ends,
// and input (the raycaster) goes on only when the show has ended and off as soon as a hide starts, so a
// window never takes touches while it animates. While shown it listens for the back key on the main timer's
// tick.
class BaseWindow : public engine::Component {
  public:
    // The back key closes the window (through OnCloseButtonClicked).
    bool BackButtonEnabled = true;
    // The banner may show while this window is on top.
    bool IsShowBanner = true;
    // A closed window is destroyed; otherwise it stays hidden in the manager's cache for reuse.
    bool IsDestroyAfterClose = true;

    engine::Event<>& OnShowedCallback() { return _onShowedCallback; }
    engine::Event<>& OnDisposeCallback() { return _onDisposeCallback; }

    WindowLayersEnum GetWindowLayersEnum() const { return _windowLayersEnum; }
    void SetWindowLayersEnum(WindowLayersEnum layer) { _windowLayersEnum = layer; }
    // The parts the template wires.
    void SetCanvas(engine::ui::Canvas* canvas) { _canvas = canvas; }
    void SetCanvasRaycaster(engine::ui::GraphicRaycaster* raycaster) { _canvasRaycaster = raycaster; }
    void SetCloseButton(engine::ui::Button* button) { _closeButton = button; }

    // The canvas is enabled.
    bool IsShowing() const;
    // The canvas's sorting order, 10 without a canvas. Setting it makes the canvas override its parent's
    // sorting; without a canvas it does nothing.
    int SortingOrder() const;
    void SetSortingOrder(int order);

    // The steps the manager and the window's owners call, in this order of declaration.
    virtual void InitializeWindow(WindowsManager& manager);
    virtual void OnCloseButtonClicked();
    virtual engine::Sequence Close();
    // Close's sequence; closeCallback runs when it completes, after the window was hidden and disposed.
    virtual engine::Sequence Close(std::function<void()> closeCallback);
    // The manager's animated close of this window, showing the window below.
    virtual engine::Sequence CloseNative();
    virtual void HideFast();
    virtual void ShowFast();
    // The hide and show animations; what they set at once is set when they are called.
    virtual engine::Sequence Hide();
    virtual engine::Sequence Show();
    virtual void OnHided();
    virtual void OnShowed();
    virtual void OnStartHide();
    virtual void OnStartShow();
    // Destroys the window 0.5 s later when IsDestroyAfterClose is set.
    virtual void Dispose();

    // Raise OnShowedCallback and OnDisposeCallback, for subclasses and owners.
    void CallShowedCallback();
    void CallHidedCallback();

  protected:
    BaseWindow() = default;
    BaseWindow(const BaseWindow&) = default;

    void SubscribeEscapeButton();
    void UnsubscribeEscapeButton();
    void OnDestroy() override;

    // The manager that made the window; null before InitializeWindow.
    WindowsManager* Manager() const;
    void SetCanvasEnabled(bool enabled);
    void SetRaycasterEnabled(bool enabled);

  private:
    void CheckEscapeButton();

    WindowLayersEnum _windowLayersEnum = WindowLayersEnum::Popup;
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Ref<engine::ui::GraphicRaycaster> _canvasRaycaster;
    engine::Event<> _onShowedCallback;
    engine::Event<> _onDisposeCallback;
    engine::Ref<WindowsManager> _windowsManager;
};

}  // namespace Orvanta::UI
