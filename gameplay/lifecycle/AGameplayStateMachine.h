#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

#include "core/container/InstantiateManager.h"
#include "core/statemachine/AStateMachine.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/IObjectResolver.h"
#include "gameplay/lifecycle/Scope.h"
#include "gameplay/lifecycle/states/ADisposeState.h"
#include "gameplay/lifecycle/states/AGameLoopState.h"
#include "gameplay/lifecycle/states/ALoseState.h"
#include "gameplay/lifecycle/states/APrepareState.h"
#include "gameplay/lifecycle/states/AWinState.h"
#include "gameplay/lifecycle/states/StateArgs.h"

namespace Orvanta::Core::GameLifecycle::Gameplay {

// The machine that takes a variant's levels through their five states: prepare, game loop, win, lose and
// dispose, each kept under its kind (StateKind<APrepareState>, ...) whatever its payload type. The container
// injects the variant's scope (a parameter of the machine's registration) and, once built, calls
// PostInitialize, which makes the five states once. Start enters prepare; the states go on from there.
template <class TStartArgs>
class AGameplayStateMachine : public StateMachine::AStateMachine<TStartArgs>,
                              public engine::di::IPostInitializable,
                              public engine::di::IInjectable {
  public:
    void InjectFrom(engine::di::IObjectResolver& resolver) override {
        _scope = *resolver.Resolve<Gameplay::Scope>();
    }
    void PostInitialize() override { Initialize(); }

    // Makes the five states; a second call throws engine::ArgumentError.
    void Initialize() override {
        this->States().template Add<States::StateKind<States::APrepareState>>(GetPrepareState());
        this->States().template Add<States::StateKind<States::AGameLoopState>>(GetGameLoopState());
        this->States().template Add<States::StateKind<States::AWinState>>(GetWinState());
        this->States().template Add<States::StateKind<States::ALoseState>>(GetLoseState());
        this->States().template Add<States::StateKind<States::ADisposeState>>(GetDisposeState());
    }

    // Keeps the arguments and enters prepare with them; while prepare is active only the arguments change.
    void Start(TStartArgs startArgs) override {
        StateMachine::AStateMachine<TStartArgs>::Start(std::move(startArgs));
        const TStartArgs payload = this->StartArgs();
        this->Enter(typeid(States::StateKind<States::APrepareState>), payload);
    }

    // Enters dispose with an empty payload.
    void Leave() override {
        this->Enter(typeid(States::StateKind<States::ADisposeState>), States::DisposeArgs{});
    }

    const Gameplay::Scope& Scope() const { return _scope; }

  protected:
    virtual std::shared_ptr<StateMachine::IBaseState> GetPrepareState() = 0;
    virtual std::shared_ptr<StateMachine::IBaseState> GetDisposeState() = 0;
    virtual std::shared_ptr<StateMachine::IBaseState> GetGameLoopState() = 0;
    virtual std::shared_ptr<StateMachine::IBaseState> GetWinState() = 0;
    virtual std::shared_ptr<StateMachine::IBaseState> GetLoseState() = 0;

    // A new state made with the machine's scope and injected, for the getters.
    template <class TState>
    std::shared_ptr<StateMachine::IBaseState> NewState() const {
        return Container::InstantiateManager::NewAndInject<TState>(
            [scope = _scope] { return std::make_shared<TState>(scope); });
    }

  private:
    Gameplay::Scope _scope;
};

}  // namespace Orvanta::Core::GameLifecycle::Gameplay
