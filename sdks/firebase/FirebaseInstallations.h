#pragma once

#include <string>

#include "engine/tasks/Task.h"

namespace sdks::firebase {

// Firebase Installations: this installation's identifier and its authentication token. On the desktop both
// are made up on first request and kept for the App's lifetime; deleting the installation forgets them, so
// the next request makes new ones. The token is never written to the log. Main thread only; tasks complete
// on the main thread and fault with SdkError when the control makes a request fail.
class FirebaseInstallations {
  public:
    static FirebaseInstallations& DefaultInstance();

    engine::Task<std::string> GetIdAsync();
    // A new token when `forceRefresh` is true or there is none yet, else the current one.
    engine::Task<std::string> GetTokenAsync(bool forceRefresh);
    engine::Task<> DeleteAsync();
};

}  // namespace sdks::firebase
