#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/IAdsController.h"
#include "data/models/ClassName.h"
#include "engine/di/IObjectResolver.h"
#include "engine/event/Event.h"
#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "ui/windows/BaseWindow.h"
#include "ui/windows/WindowLayer.h"
#include "ui/windows/WindowLayersEnum.h"
#include "ui/windows/WindowsConfig.h"

namespace Orvanta::UI {

// Makes windows from the templates of its configuration, keeps them in four layers with a stack each, sets
// their drawing order, animates their opening and closing, dims what lies below a pop-up with the layer's
// shadow, and tells the ads controller whether the window now on top allows the banner.
//
// A component of the packaged template "WindowsManager": the container makes one copy, kept across scene
// loads, and injects it. The stacks change when an operation is called; the sequences it returns play from
// the next frame, so a query made during an animation already sees the new order. A window sits in a stack
// at most once: opening one that lies below the top moves it to the top. Main thread only.
class WindowsManager : public engine::Component, public engine::di::IInjectable {
  public:
    // Windows are copied and injected through the InstantiateManager, which must be initialised by then.
    void Inject(std::shared_ptr<Ads::IAdsController> adsController);
    void InjectFrom(engine::di::IObjectResolver& resolver) override;

    // The configuration the template sets: the render mode of every layer canvas and the layers.
    void SetRenderMode(engine::ui::RenderMode mode) { _renderMode = mode; }
    void AddLayer(WindowLayer& layer) { _layers.emplace_back(layer); }
    void SetWindowsConfig(std::shared_ptr<WindowsConfig> windowsConfig) {
        _windowsConfig = std::move(windowsConfig);
    }

    // The cached T, else a new hidden copy of instanceWindow, or of T's template, under its layer's canvas;
    // null when there is no template.
    template <class T>
    T* GetWindow(const T* instanceWindow = nullptr);

    template <class T>
    T* Open(const std::function<void(T&)>& callbackBeforeShow = {});
    engine::Sequence Open(BaseWindow& window);
    template <class T>
    T* OpenFast();
    void OpenFast(BaseWindow& window);

    // The topmost T in the layer of T's template; an empty sequence when there is none.
    template <class T>
    engine::Sequence Close();
    engine::Sequence Close(BaseWindow* window);
    template <class T>
    void CloseFast();
    void CloseFast(BaseWindow* window);

    // Every Popup and Popover window; Splash and Fullscreen windows stay. With the flag, the pop-up layers'
    // last open and close sequences are completed first.
    engine::Sequence CloseAllPopUps(bool competeActiveShowCloseAnimation);
    void CloseAllPopUpsFast();
    // The Fullscreen layer.
    engine::Sequence CloseAllWindows(bool competeActiveShowCloseAnimation);
    void CloseAllWindowsFast();
    engine::Sequence CloseAllWindowsByLayer(WindowLayersEnum layer, bool competeActiveShowCloseAnimation);
    void CloseAllWindowsByLayerFast(WindowLayersEnum layer);

    // The new window takes the old one's place and sorting order.
    template <class T>
    T* Replace(BaseWindow* replaceWindow);
    engine::Sequence Replace(BaseWindow* replaceWindow, BaseWindow* newWindow);
    // Replaces the top of the new window's layer, or opens the window.
    engine::Sequence ReplaceCurrent(BaseWindow& newWindow);

    BaseWindow* TopWindow(WindowLayersEnum layer) const;
    // The top of checkWindow's layer when it is a T.
    template <class T>
    T* TopWindow(const BaseWindow& checkWindow) const {
        return dynamic_cast<T*>(TopWindow(checkWindow.GetWindowLayersEnum()));
    }
    // The top of checkWindow's layer is a T and, with excludeUpperLayersEnums, no upper layer holds a window.
    template <class T>
    bool IsTopWindow(const BaseWindow& checkWindow, bool excludeUpperLayersEnums) const;
    // Some layer's stack holds a T.
    template <class T>
    bool IsOpened() const;
    bool IsOpenedAny(WindowLayersEnum layer) const;
    // The first cached window that is a T; never makes one.
    template <class T>
    T* GetCachedWindowByType() const;

    // The banner flag of the top window of the highest layer that holds one; false with no window open.
    bool IsWindowShowBanner() const;

    // Raised with true each time a window has finished showing, and each time a closed or replaced window has
    // been disposed.
    engine::Event<bool>& OnOpenWindow() { return _onOpenWindow; }
    engine::Event<bool>& OnCloseWindow() { return _onCloseWindow; }

  protected:
    void Awake() override;

  private:
    using Stack = std::vector<engine::Ref<BaseWindow>>;  // the back is the top

    template <class T>
    std::shared_ptr<T> FindTemplate() const;
    template <class T>
    static const std::string& WindowName() {
        static const std::string name = Core::DataModel::ShortClassName(typeid(T));
        return name;
    }
    BaseWindow* CreateWindow(const BaseWindow& windowTemplate, const std::string& name);
    void LogMissingTemplate(const std::string& name) const;

    WindowLayer* FindLayer(WindowLayersEnum layer) const;
    WindowLayer& RequireLayer(WindowLayersEnum layer) const;
    // The stack, without windows destroyed behind the manager's back.
    Stack& WindowsOf(WindowLayersEnum layer);
    // The stack as it is: entries may be missing.
    const Stack& StoredWindowsOf(WindowLayersEnum layer) const;
    int GetCurrentSortingOrder(WindowLayersEnum layer) const;
    engine::Sequence ActivateShadow(WindowLayersEnum layer, bool enable, bool fast, int sortingOrder);
    void SetShadowOrder(WindowLayersEnum layer, int sortingOrder);
    // Gives the window the next sorting order of its layer and pushes it; switches the shadow on.
    std::optional<engine::Sequence> PushWindow(BaseWindow& window);
    // Takes a window out of its stack when it lies below the top.
    void RemoveIfCovered(BaseWindow& window);

    engine::Sequence ShowStep(BaseWindow& window);
    engine::Sequence HideStep(BaseWindow& window);
    void FastShow(BaseWindow& window);
    void FastHide(BaseWindow& window);
    void DisposeWindow(BaseWindow& window);
    // Fast hide, dispose and the close event.
    void CloseAtOnce(BaseWindow& window);
    void NotifyBanner(bool isShowBanner);

    engine::Sequence CloseInner(BaseWindow* window, bool isShowPrevious);
    void CompleteLastSequences(WindowLayersEnum layer);
    void CloseLayerFast(WindowLayersEnum layer);

    std::shared_ptr<Ads::IAdsController> _adsController;
    std::shared_ptr<WindowsConfig> _windowsConfig;
    engine::ui::RenderMode _renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
    std::vector<engine::Ref<WindowLayer>> _layers;
    engine::Event<bool> _onOpenWindow;
    engine::Event<bool> _onCloseWindow;
    std::map<WindowLayersEnum, engine::Ref<WindowLayer>> _windowLayerConfigsDict;
    std::map<std::string, engine::Ref<BaseWindow>> _cacheWindows;
    std::array<Stack, kWindowLayerCount> _windows;
    std::array<engine::Sequence, kWindowLayerCount> _windowShowTweens;
    std::array<engine::Sequence, kWindowLayerCount> _windowHideTweens;
};

template <class T>
std::shared_ptr<T> WindowsManager::FindTemplate() const {
    return _windowsConfig ? _windowsConfig->GetWindow<T>(WindowName<T>()) : nullptr;
}

template <class T>
T* WindowsManager::GetWindow(const T* instanceWindow) {
    static_assert(std::is_base_of_v<BaseWindow, T>, "windows derive from BaseWindow");
    const std::string& name = WindowName<T>();
    if (auto cached = _cacheWindows.find(name); cached != _cacheWindows.end())
        if (auto* window = dynamic_cast<T*>(cached->second.Get()))
            return window;
    std::shared_ptr<T> found;
    if (!instanceWindow) {
        found = FindTemplate<T>();
        instanceWindow = found.get();
    }
    if (!instanceWindow)
        return nullptr;
    return static_cast<T*>(CreateWindow(*instanceWindow, name));
}

template <class T>
T* WindowsManager::Open(const std::function<void(T&)>& callbackBeforeShow) {
    T* window = GetWindow<T>();
    if (!window) {
        LogMissingTemplate(WindowName<T>());
        return nullptr;
    }
    if (callbackBeforeShow)
        callbackBeforeShow(*window);
    Open(*window);
    return window;
}

template <class T>
T* WindowsManager::OpenFast() {
    T* window = GetWindow<T>();
    if (!window) {
        LogMissingTemplate(WindowName<T>());
        return nullptr;
    }
    OpenFast(*window);
    return window;
}

template <class T>
engine::Sequence WindowsManager::Close() {
    auto windowTemplate = FindTemplate<T>();
    if (!windowTemplate)
        return engine::Sequence::Create();
    const Stack& stack = StoredWindowsOf(windowTemplate->GetWindowLayersEnum());
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (auto* window = dynamic_cast<T*>(it->Get()))
            return Close(window);
    return engine::Sequence::Create();
}

template <class T>
void WindowsManager::CloseFast() {
    auto windowTemplate = FindTemplate<T>();
    if (!windowTemplate)
        return;
    const Stack& stack = StoredWindowsOf(windowTemplate->GetWindowLayersEnum());
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (auto* window = dynamic_cast<T*>(it->Get())) {
            CloseFast(window);
            return;
        }
}

template <class T>
T* WindowsManager::Replace(BaseWindow* replaceWindow) {
    T* window = GetWindow<T>();
    if (!window) {
        LogMissingTemplate(WindowName<T>());
        return nullptr;
    }
    Replace(replaceWindow, window);
    return window;
}

template <class T>
bool WindowsManager::IsTopWindow(const BaseWindow& checkWindow, bool excludeUpperLayersEnums) const {
    if (!TopWindow<T>(checkWindow))
        return false;
    if (excludeUpperLayersEnums)
        for (int layer = static_cast<int>(checkWindow.GetWindowLayersEnum()) + 1; layer < kWindowLayerCount;
             ++layer)
            if (IsOpenedAny(static_cast<WindowLayersEnum>(layer)))
                return false;
    return true;
}

template <class T>
bool WindowsManager::IsOpened() const {
    for (int layer = 0; layer < kWindowLayerCount; ++layer)
        for (const auto& window : StoredWindowsOf(static_cast<WindowLayersEnum>(layer)))
            if (dynamic_cast<T*>(window.Get()))
                return true;
    return false;
}

template <class T>
T* WindowsManager::GetCachedWindowByType() const {
    for (const auto& [name, window] : _cacheWindows)
        if (auto* match = dynamic_cast<T*>(window.Get()))
            return match;
    return nullptr;
}

}  // namespace Orvanta::UI
