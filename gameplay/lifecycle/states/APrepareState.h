#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "engine/di/TypeName.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/object/Object.h"
#include "engine/tasks/Task.h"
#include "gameplay/lifecycle/states/AGameplayState.h"
#include "gameplay/lifecycle/states/StateArgs.h"
#include "ui/windows/BaseLoadingWindow.h"
#include "ui/windows/WindowsManager.h"

namespace Orvanta::Core::GameLifecycle::Gameplay::States {

template <class TArgs>
class ADisposeState;

// The base of a level's preparation: it closes the pop-ups (completing their running animations), opens the
// loading window and starts the preparation without waiting for it: LoadDataAsync, then OpenGameWindow, which
// ends by entering the game loop (perhaps before the enter returns). Leaving the state closes the loading
// window.
//
// A preparation that fails is logged with its start arguments and ends in the dispose state (which closes the
// loading window); OnPreparationFailed then lets the variant take the player back, and a later Start prepares
// again. A preparation whose state was left, or entered again, before its data arrived opens nothing.
template <class TArgs>
class APrepareState : public AGameplayState<TArgs> {
  public:
    using AGameplayState<TArgs>::AGameplayState;

    void InjectFrom(engine::di::IObjectResolver& resolver) override {
        AGameplayState<TArgs>::InjectFrom(resolver);
        WindowsManager = resolver.Resolve<UI::WindowsManager>().get();
    }

  protected:
    void DoEnter(const TArgs& payload) override {
        WindowsManager->CloseAllPopUps(true);
        WindowsManager->template Open<UI::BaseLoadingWindow>();
        PrepareInternalAsync(payload).Forget();
    }

    void DoExit() override { WindowsManager->template Close<UI::BaseLoadingWindow>(); }

    // The payload is copied: the preparation outlives the enter.
    virtual engine::Task<> PrepareInternalAsync(TArgs payload) {
        const std::uint64_t preparation = ++_preparations;
        try {
            co_await LoadDataAsync(payload);
            if (preparation != _preparations || !this->IsActive()) {
                engine::Log::Info("[" + engine::di::TypeName<TArgs>() +
                                  "] A preparation ended after its level was left; nothing is opened");
                co_return;
            }
            OpenGameWindow(payload);
        } catch (const engine::OperationCanceledException&) {
            throw;
        } catch (const std::exception& error) {
            Fail(payload, preparation, error.what());
        }
    }

    virtual engine::Task<> LoadDataAsync(const TArgs& payload) = 0;
    virtual void OpenGameWindow(const TArgs& payload) = 0;
    // Told after a failed preparation has ended in the dispose state.
    virtual void OnPreparationFailed(const TArgs& payload) {}

    engine::Ref<UI::WindowsManager> WindowsManager;

  private:
    void Fail(const TArgs& payload, std::uint64_t preparation, const std::string& reason) {
        engine::Log::Error("Preparing the level failed (" + Describe(payload) + "): " + reason);
        if (preparation == _preparations && this->IsActive())
            this->template EnterState<ADisposeState>(DisposeArgs{});
        OnPreparationFailed(payload);
    }

    static std::string Describe(const TArgs& payload) {
        if constexpr (requires { payload.ToString(); })
            return engine::di::TypeName<TArgs>() + " " + payload.ToString();
        else
            return engine::di::TypeName<TArgs>();
    }

    std::uint64_t _preparations = 0;
};

}  // namespace Orvanta::Core::GameLifecycle::Gameplay::States
