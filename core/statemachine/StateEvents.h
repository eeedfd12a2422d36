#pragma once

#include "core/statemachine/StateInterfaces.h"

namespace Orvanta::Core::StateMachine::detail {

// The four events of a state and the order in which they run around the state's own entry and exit work.
class StateEvents : public IBaseState {
  public:
    engine::Event<>& BeforeEnter() override { return _beforeEnter; }
    engine::Event<>& AfterEnter() override { return _afterEnter; }
    engine::Event<>& BeforeExit() override { return _beforeExit; }
    engine::Event<>& AfterExit() override { return _afterExit; }

  protected:
    virtual void DoExit() = 0;

    template <class DoEnter>
    void RunEnter(DoEnter&& doEnter) {
        _beforeEnter.Invoke();
        doEnter();
        _afterEnter.Invoke();
    }

    void RunExit() {
        _beforeExit.Invoke();
        DoExit();
        _afterExit.Invoke();
    }

  private:
    engine::Event<> _beforeEnter;
    engine::Event<> _afterEnter;
    engine::Event<> _beforeExit;
    engine::Event<> _afterExit;
};

}  // namespace Orvanta::Core::StateMachine::detail
