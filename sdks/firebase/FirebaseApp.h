#pragma once

#include <string_view>

#include "engine/tasks/Task.h"

namespace sdks::firebase {

// The outcome of the check that the Firebase services can run on this device.
enum class DependencyStatus { Available, Missing, NeedsUpdate, OtherCause };

// "Available", "Missing", "NeedsUpdate", "OtherCause".
const char* ToString(DependencyStatus status);

// How much the Firebase stand-ins write to the log: lines of this level and above.
enum class FirebaseLogLevel { Debug, Info, Warning, Error };

// The Firebase application object: its log level and the dependency check.
class FirebaseApp {
  public:
    static void SetLogLevel(FirebaseLogLevel level);
    // Completes on the main thread with the outcome. On the desktop every dependency is available.
    static engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();
};

// Writes a line of a Firebase stand-in ("[Firebase <service> stand-in] ...") when the log level lets it
// through. Main thread only.
void LogFirebase(FirebaseLogLevel level, std::string_view service, std::string_view message);

}  // namespace sdks::firebase
