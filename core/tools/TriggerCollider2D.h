#pragma once

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/physics/Collider2D.h"

namespace Orvanta::Core::Tools {

// Forwards the 2D trigger contacts of its object (a trigger collider beside it) to three events, without the
// other collider: the engine's contact step reports a collider entering, staying in and leaving the area.
class TriggerCollider2D : public engine::Component, public engine::ITriggerListener2D {
  public:
    engine::Event<>& OnTriggerEnterEvent() { return _onTriggerEnter; }
    engine::Event<>& OnTriggerExitEvent() { return _onTriggerExit; }
    engine::Event<>& OnTriggerStayEvent() { return _onTriggerStay; }

    void OnTriggerEnter2D(engine::Collider2D&) override { _onTriggerEnter.Invoke(); }
    void OnTriggerStay2D(engine::Collider2D&) override { _onTriggerStay.Invoke(); }
    void OnTriggerExit2D(engine::Collider2D&) override { _onTriggerExit.Invoke(); }

  private:
    engine::Event<> _onTriggerEnter;
    engine::Event<> _onTriggerExit;
    engine::Event<> _onTriggerStay;
};

}  // namespace Orvanta::Core::Tools
