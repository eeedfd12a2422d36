#pragma once

#include <functional>
#include <string>

#include "engine/di/IObjectResolver.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Windows {

// The place for the consent platform's errors. It lasts across scene loads from its creation on and shows
// nothing.
class CmpErrorWindowHandler : public engine::Component, public engine::di::IInjectable {
  public:
    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    void Show(const std::string& error, std::function<void()> onCloseView) {}

  protected:
    void Awake() override;

  private:
    engine::Ref<Orvanta::UI::WindowsManager> _windowsManager;
};

}  // namespace Client::Windows
