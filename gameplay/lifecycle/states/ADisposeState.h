#pragma once

#include "gameplay/lifecycle/IGameplay.h"
#include "gameplay/lifecycle/IGameplayContext.h"
#include "gameplay/lifecycle/states/AGameplayState.h"

namespace Orvanta::Core::GameLifecycle::Gameplay::States {

// The base of the state a level ends in: it resets the gameplay, then the context. The machine stays here
// until the next Start.
template <class TArgs>
class ADisposeState : public AGameplayState<TArgs> {
  public:
    using AGameplayState<TArgs>::AGameplayState;

  protected:
    void DoEnter(const TArgs& payload) override {
        this->Scope().Gameplay().Reset();
        this->Scope().Context().Reset();
    }
    void DoExit() override {}
};

}  // namespace Orvanta::Core::GameLifecycle::Gameplay::States
