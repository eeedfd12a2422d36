#pragma once

#include "engine/event/Event.h"

namespace Orvanta::FirebaseManagers {

// Brings the Firebase client up at start-up and tells the program when it may be used. This build has no
// Firebase client, so Initialize finds nothing missing: the manager is initialised and fully ready at once.
// The state belongs to the current App. Main thread only.
class FirebaseManager {
  public:
    static void Initialize();
    // Started; true after the first dependency check, whatever its outcome.
    static bool IsInitialized();
    // The dependency check found everything available.
    static bool IsFullReady();
    // Raised once, when IsInitialized becomes true, and when IsFullReady does.
    static engine::Event<>& OnInitialized();
    static engine::Event<>& OnFullReady();
};

}  // namespace Orvanta::FirebaseManagers
