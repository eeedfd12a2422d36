#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tasks/Task.h"
#include "engine/time/TimeSpan.h"
#include "sdks/firebase/ConfigValue.h"

namespace sdks::firebase {

// The outcome of the last fetch; Pending before the first one has ended and while one runs.
enum class FetchStatus { Success, Failure, Pending };

struct ConfigInfo {
    FetchStatus LastFetchStatus = FetchStatus::Pending;
};

// Firebase Remote Config. A fetch takes the service's values; activation makes the fetched values the active
// ones, which GetValue reads. Fetched and active values are kept in the App's data folder
// ("firebase-remote-config.json"), so a restart finds the active values of the last run and can still
// activate a fetch it did not activate. Main thread only; tasks complete on the main thread.
class FirebaseRemoteConfig {
  public:
    FirebaseRemoteConfig();

    // The instance of the current App.
    static FirebaseRemoteConfig& DefaultInstance();

    // Takes the service's values; every fetch asks the service, whatever the cache expiration. A failed
    // fetch faults the task with SdkError and keeps the values it had.
    engine::Task<> FetchAsync(engine::TimeSpan cacheExpiration);
    // True when fetched values were made active, false when there was nothing new to activate.
    engine::Task<bool> ActivateAsync();
    ConfigInfo Info() const { return {_lastFetchStatus}; }
    ConfigValue GetValue(std::string_view key) const;

  private:
    using Values = std::map<std::string, std::string, std::less<>>;

    void Save() const;

    std::string _cachePath;
    Values _active;
    std::optional<Values> _fetched;
    FetchStatus _lastFetchStatus = FetchStatus::Pending;
};

}  // namespace sdks::firebase
