/*
 * Presents a won level and announces it, leaving the window itself to the derived state through
 * ShowWinWindow. InjectFrom must come before the first enter, since DoEnter uses the signal
 * producer unchecked.
 */
#pragma once

#include <memory>

#include "core/signals/BaseSignalProducers.h"
#include "engine/object/Object.h"
#include "gameplay/lifecycle/states/AGameplayState.h"
#include "ui/windows/WindowsManager.h"

namespace Orvanta::Core::GameLifecycle::Gameplay::States {

// The base of the state after a won level: it shows the win window, then sends the level-completed signal.
template <class TArgs>
class AWinState : public AGameplayState<TArgs> {
  public:
    using AGameplayState<TArgs>::AGameplayState;

    void InjectFrom(engine::di::IObjectResolver& resolver) override {
        AGameplayState<TArgs>::InjectFrom(resolver);
        WindowsManager = resolver.Resolve<UI::WindowsManager>().get();
        LevelCompletedSignalProducer = resolver.Resolve<Signaling::Base::LevelCompletedSignalProducer>();
    }

  protected:
    void DoEnter(const TArgs& payload) override {
        ShowWinWindow(payload);
        // Sent only after ShowWinWindow has returned, so whatever that call sets up is done before
        // the signal goes out; if it throws, no signal is sent.
        LevelCompletedSignalProducer->SendSignal();
    }
    void DoExit() override {}

    virtual void ShowWinWindow(const TArgs& payload) = 0;

    engine::Ref<UI::WindowsManager> WindowsManager;
    std::shared_ptr<Signaling::Base::LevelCompletedSignalProducer> LevelCompletedSignalProducer;
};

}  // namespace Orvanta::Core::GameLifecycle::Gameplay::States
