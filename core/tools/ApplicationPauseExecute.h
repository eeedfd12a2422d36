#pragma once

#include "core/tools/ServiceEvent.h"
#include "engine/object/Component.h"

namespace Orvanta::Core::Tools {

// Turns the engine's pause, resume and focus notifications into three static events. Pausing raises
// OnApplicationPauseEvent at once, before the application stops; resuming and focus changes are handed to the
// main-thread dispatcher, which runs them at once on the main thread. A static facade over the current App's
// state; adding a handler on the main thread first makes the persistent object "ApplicationPauseExecute".
class ApplicationPauseExecute : public engine::Component {
  public:
    static ServiceEvent<> OnApplicationPauseEvent();
    static ServiceEvent<> OnApplicationUnpauseEvent();
    // Called with whether the application has the focus.
    static ServiceEvent<bool> OnApplicationFocusEvent();
    // Makes the instance if it is missing.
    static void CheckInstance();

  protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
};

}  // namespace Orvanta::Core::Tools
