#pragma once

#include "core/statemachine/StateEvents.h"

namespace Orvanta::Core::StateMachine {

// A state entered with a payload of type TPayload.
template <class TPayload>
class APayloadState : public detail::StateEvents, public IPayloadState<TPayload> {
  public:
    void Enter(const TPayload& payload) override {
        RunEnter([&] { DoEnter(payload); });
    }
    void Exit() override { RunExit(); }

  protected:
    virtual void DoEnter(const TPayload& payload) = 0;
};

}  // namespace Orvanta::Core::StateMachine
