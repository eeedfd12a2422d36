#pragma once

#include "engine/event/Event.h"

namespace Orvanta::FirebaseManagers {

// Brings the Firebase client up at start-up and tells the program when it may be used. Initialize limits the
// client's log to errors and starts its dependency check; when the check completes the manager is initialised
// whatever the outcome, and fully ready when every dependency is available. A failed check is logged and
// repeated 3 seconds of game time later, until one succeeds.
//
// On initialisation analytics collection is switched on, the user property "custom_install_date" is sent
// (once per installation, at the first start with a network connection: the Unix seconds of that moment;
// "0" from a start without one), and the installation's identifier and token are asked for
// (FirebaseInstallations). The state belongs to the current App. Main thread only.
class FirebaseManager {
  public:
    static void Initialize();
    // True from the first completed dependency check on.
    static bool IsInitialized();
    // A dependency check found everything available.
    static bool IsFullReady();
    // The install date has been sent (the preference "custom_install_date_set").
    static bool IsCustomInstallDateSet();
    // Raised once each, when IsInitialized and when IsFullReady becomes true.
    static engine::Event<>& OnInitialized();
    static engine::Event<>& OnFullReady();
};

}  // namespace Orvanta::FirebaseManagers
