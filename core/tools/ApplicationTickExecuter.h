#pragma once

#include "engine/event/Event.h"
#include "engine/object/Component.h"

namespace Orvanta::Core::Tools {

// A switchable per-frame event. The first instance to wake becomes Instance and is kept across scene loads;
// every instance raises OnEveryUpdateExecute each frame while IsActivate is true (false until set).
class ApplicationTickExecuter : public engine::Component {
  public:
    static ApplicationTickExecuter* Instance();
    static engine::Event<>& OnEveryUpdateExecute();
    static bool IsActivate();
    static void SetIsActivate(bool isActivate);

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Orvanta::Core::Tools
