#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/tools/OrderedDictionary.h"
#include "engine/event/Event.h"
#include "platform/remoteconfig/RemoteConfigValue.h"

namespace Orvanta::RemoteConfig {

// Defaults keyed by their remote key.
using RemoteDefaults = Core::Tools::OrderedDictionary<std::string, std::shared_ptr<RemoteConfigValue>>;
// Defaults keyed by an enumeration whose member names are the remote keys.
template <class TKey>
using RemoteDefaultsOf = Core::Tools::OrderedDictionary<TKey, std::shared_ptr<RemoteConfigValue>>;

// An enumeration of remote keys declares, beside itself, the function that gives a member's name:
// std::string_view RemoteKeyName(MyKey key).
template <class TKey>
concept RemoteKey = std::is_enum_v<TKey> && requires(TKey key) {
    { RemoteKeyName(key) } -> std::convertible_to<std::string_view>;
};

// The one place where modules and the game read remotely configured values. Modules register their keys with
// built-in defaults. Initialize waits for the Firebase client, then the manager is initialised and fetches
// the service's values in the background. Reads give the defaults until this run's fetch has been activated,
// and from then on the remote value wherever the service holds one. The state belongs to the current App.
// Main thread only.
class RemoteConfigManager {
  public:
    // Adds or replaces defaults: the last registration of a key wins. Each value takes the key it is
    // registered under and the getters of its remote value. Allowed before and after Initialize.
    static void RegisterValues(const RemoteDefaults& defaults);
    template <RemoteKey TKey>
    static void RegisterValues(const RemoteDefaultsOf<TKey>& defaults) {
        RegisterValues(PrepareParameters(defaults));
    }
    // The same defaults keyed by their members' names, in the same order.
    template <RemoteKey TKey>
    static RemoteDefaults PrepareParameters(const RemoteDefaultsOf<TKey>& defaults) {
        RemoteDefaults prepared;
        for (const auto& [key, value] : defaults)
            prepared.Add(std::string(RemoteKeyName(key)), value);
        return prepared;
    }

    // Starts the remote configuration: once the Firebase client is up, the manager is initialised and
    // fetches. A second call does nothing.
    static void Initialize();
    static bool IsInitialized();
    // This run's fetch has been activated.
    static bool FetchedAndActivated();
    // Starts another fetch of the service's values; like the first, it ends in OnFetchComplete(true) when
    // fresh values were activated. Before initialisation it is logged and ignored.
    static void FetchRemote();

    // Raised with true when the manager becomes initialised.
    static engine::Event<bool>& OnInitializeComplete();
    // Raised after a fetch, with true when fetched values were activated; services that depend on remote
    // values read them again then.
    static engine::Event<bool>& OnFetchComplete();

    // Typed reads; before initialisation they throw engine::InvalidOperationError naming the key, and a key
    // nobody registered throws engine::ArgumentError.
    static std::int32_t GetInt(std::string_view key, bool isDefault = false);
    static float GetFloat(std::string_view key, bool isDefault = false);
    static std::string GetString(std::string_view key, bool isDefault = false);
    static bool GetBool(std::string_view key, bool isDefault = false);
    template <RemoteKey TKey>
    static std::int32_t GetInt(TKey key, bool isDefault = false) {
        return GetInt(RemoteKeyName(key), isDefault);
    }
    template <RemoteKey TKey>
    static float GetFloat(TKey key, bool isDefault = false) {
        return GetFloat(RemoteKeyName(key), isDefault);
    }
    template <RemoteKey TKey>
    static std::string GetString(TKey key, bool isDefault = false) {
        return GetString(RemoteKeyName(key), isDefault);
    }
    template <RemoteKey TKey>
    static bool GetBool(TKey key, bool isDefault = false) {
        return GetBool(RemoteKeyName(key), isDefault);
    }
};

}  // namespace Orvanta::RemoteConfig
