#pragma once

#include "engine/event/Event.h"
#include "engine/object/Component.h"

namespace Orvanta::Legal {

// The device-tracking permission, on the scene object "IdfaHelper" kept across scenes. This platform asks
// for no such permission: the answers are fixed and OnIdfaRequested is never raised.
class IdfaHelper : public engine::Component {
  public:
    static engine::Event<>& OnIdfaRequested();

    bool IDFANeed() const { return false; }
    bool ATTSuccess() const { return true; }
    bool IDFARequested() const { return true; }
    bool IDFANeedRequest() const { return false; }
    void RequestIDFA() {}
};

}  // namespace Orvanta::Legal
