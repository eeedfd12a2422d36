#pragma once

#include <memory>

#include "engine/di/IObjectResolver.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Services::Windows {

// How a service reaches a window that the screens above this layer build: the service knows the window by
// the view it drives (TView), the screens register the window type that derives from it.
template <class TView>
class IWindowSource {
  public:
    virtual ~IWindowSource() = default;
    // The manager's window of that type (made hidden when needed); null when it has no template.
    virtual TView* GetWindow(Orvanta::UI::WindowsManager& windowsManager) = 0;
};

// The registered source of TView, or null while the screens register none.
template <class TView>
std::shared_ptr<IWindowSource<TView>> ResolveWindowSource(engine::di::IObjectResolver& resolver) {
    auto all = resolver.ResolveAll<IWindowSource<TView>>();
    return all.empty() ? nullptr : all.back();
}

template <class TView, class TWindow>
class WindowSource final : public IWindowSource<TView> {
  public:
    TView* GetWindow(Orvanta::UI::WindowsManager& windowsManager) override {
        return windowsManager.GetWindow<TWindow>();
    }
};

}  // namespace Client::Services::Windows
