#pragma once

#include "data/prefs/PrefsValue.h"
#include "engine/tasks/Task.h"
#include "platform/remoteconfig/ARemoteConfigPlatform.h"

namespace Orvanta::RemoteConfig {

// The remote-configuration platform over Firebase Remote Config. It initialises once the Firebase client is
// up: the defaults are then in force, the values that an earlier run fetched are activated (when a run ever
// completed a fetch on this device, "local_first_fetch"), and this run's fetch starts. A successful fetch is
// activated and raises OnFetchComplete(true); a failed one changes nothing and raises nothing. The service's
// values of the active set reach the registered values through their getters. Main thread only.
class FirebaseRemoteConfigPlatform final : public ARemoteConfigPlatform {
  public:
    // At once when the Firebase client is up, else when it comes up; once.
    void Initialize() override;
    // Fetches the service's values afresh (no cache) and activates them when the fetch succeeded.
    void FetchRemote() override;

  protected:
    // Attaches to every value the getters that read the active value of its key at the moment of the read;
    // a key the service has no value for, or one that does not read as the kind asked for, gives nothing.
    void ConnectNativeRemoteGetters(const RemoteDefaults& defaults) override;

  private:
    void InitializeInner();
    engine::Task<> ActivateCachedValues();
    engine::Task<> FetchAndActivate();
    void OnActivatedComplete();

    Core::Tools::Extensions::PrefsBool _firstFetch{"local_first_fetch", false};
};

}  // namespace Orvanta::RemoteConfig
