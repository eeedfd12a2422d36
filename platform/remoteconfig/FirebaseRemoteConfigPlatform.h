#pragma once

#include <functional>

#include "engine/tasks/Task.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Orvanta::RemoteConfig {

// The remote-configuration platform over Firebase Remote Config: the service's values of an activated fetch
// reach the registered values through their getters. Main thread only.
class FirebaseRemoteConfigPlatform {
  public:
    // Attaches to every value the getters that read the active remote value of its key at the moment of the
    // read; a key without a remote value, or one that does not read as the kind asked for, gives nothing.
    static void ConnectNativeRemoteGetters(const RemoteDefaults& defaults);
    // Calls initialize once the Firebase client is up: at once when it is, else when it comes up.
    static void WhenFirebaseInitialized(std::function<void()> initialize);
    // Fetches the service's values afresh and, when the fetch succeeded, activates them. Completes with
    // whether fresh values were activated; a failed fetch keeps the values in force.
    static engine::Task<bool> FetchAndActivateAsync();
};

}  // namespace Orvanta::RemoteConfig
