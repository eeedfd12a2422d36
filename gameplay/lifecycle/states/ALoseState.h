#pragma once

#include "engine/object/Object.h"
#include "gameplay/lifecycle/states/AGameplayState.h"
#include "ui/windows/WindowsManager.h"

namespace Orvanta::Core::GameLifecycle::Gameplay::States {

// The base of the state after a lost level: it shows the lose window.
template <class TArgs>
class ALoseState : public AGameplayState<TArgs> {
  public:
    using AGameplayState<TArgs>::AGameplayState;

    void InjectFrom(engine::di::IObjectResolver& resolver) override {
        AGameplayState<TArgs>::InjectFrom(resolver);
        WindowsManager = resolver.Resolve<UI::WindowsManager>().get();
    }

  protected:
    void DoEnter(const TArgs& payload) override { ShowLoseWindow(payload); }
    void DoExit() override {}

    virtual void ShowLoseWindow(const TArgs& payload) = 0;

    engine::Ref<UI::WindowsManager> WindowsManager;
};

}  // namespace Orvanta::Core::GameLifecycle::Gameplay::States
