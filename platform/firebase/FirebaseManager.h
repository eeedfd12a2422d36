#pragma once

#include "engine/event/Event.h"

namespace Orvanta::FirebaseManagers {

// Brings the Firebase client up at start-up and tells the program when it may be used. Initialize limits the
// client's log to errors and starts its dependency check; when the check completes the manager is initialised
// whatever the outcome, and fully ready when every dependency is available. A failed check is logged and
// repeated 3 seconds of game time later, until one succeeds. The state belongs to the current App. Main
// thread only.
class FirebaseManager {
  public:
    static void Initialize();
    // True from the first completed dependency check on.
    static bool IsInitialized();
    // A dependency check found everything available.
    static bool IsFullReady();
    // Raised once each, when IsInitialized and when IsFullReady becomes true.
    static engine::Event<>& OnInitialized();
    static engine::Event<>& OnFullReady();
};

}  // namespace Orvanta::FirebaseManagers
