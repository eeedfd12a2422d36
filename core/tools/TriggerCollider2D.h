#pragma once

#include "engine/event/Event.h"
#include "engine/object/Component.h"

namespace Orvanta::Core::Tools {

// Forwards the 2D trigger contacts of its object to three events, without the other collider. The engine has
// no 2D physics yet: the OnTrigger... calls are where its contact step reports a collider entering, staying
// in and leaving the trigger area.
class TriggerCollider2D : public engine::Component {
  public:
    engine::Event<>& OnTriggerEnterEvent() { return _onTriggerEnter; }
    engine::Event<>& OnTriggerExitEvent() { return _onTriggerExit; }
    engine::Event<>& OnTriggerStayEvent() { return _onTriggerStay; }

    void OnTriggerEnter2D() { _onTriggerEnter.Invoke(); }
    void OnTriggerStay2D() { _onTriggerStay.Invoke(); }
    void OnTriggerExit2D() { _onTriggerExit.Invoke(); }

  private:
    engine::Event<> _onTriggerEnter;
    engine::Event<> _onTriggerExit;
    engine::Event<> _onTriggerStay;
};

}  // namespace Orvanta::Core::Tools
