#pragma once

#include "engine/event/Event.h"

namespace Orvanta::Core::StateMachine {

// What every state offers: the four events raised around its entry and exit work, and its exit. A state also
// offers IState or IPayloadState<TPayload>, the way it is entered.
class IBaseState {
  public:
    virtual ~IBaseState() = default;

    virtual engine::Event<>& BeforeEnter() = 0;
    virtual engine::Event<>& AfterEnter() = 0;
    virtual engine::Event<>& BeforeExit() = 0;
    virtual engine::Event<>& AfterExit() = 0;
    virtual void Exit() = 0;
};

// A state entered without a payload.
class IState {
  public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
};

// A state entered with a payload of type TPayload.
template <class TPayload>
class IPayloadState {
  public:
    virtual ~IPayloadState() = default;
    virtual void Enter(const TPayload& payload) = 0;
};

}  // namespace Orvanta::Core::StateMachine
