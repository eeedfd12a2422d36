#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/models/ClassName.h"
#include "engine/event/Event.h"
#include "platform/remoteconfig/ARemoteConfigPlatform.h"
#include "platform/remoteconfig/RemoteConfigKeyCache.h"
#include "platform/remoteconfig/RemoteDefaults.h"

namespace Orvanta::RemoteConfig {

// The one place where modules and the game read remotely configured values, over the Firebase platform
// (made when the class is first used, never replaced). Modules register their keys with built-in defaults.
// Initialize waits for the Firebase client; then the manager is initialised, activates the values an
// earlier run fetched and fetches the service's values in the background. Reads give the defaults until
// either of those activations has finished, and from then on the remote value wherever the service holds
// one that passes its checks. Every activation is logged with the remote values it puts in force. The state
// belongs to the current App. Main thread only.
//
// Every read and write throws engine::InvalidOperationError before initialisation, with a message naming
// the key ("[RemoteConfigManager] Not initialized on try get int by key max_lives"); a key nobody registered
// throws engine::ArgumentError. Each has an overload keyed by an enumeration member, whose name is the key.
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
            prepared.Add(RemoteConfigKeyCache<TKey>::Get(key), value);
        return prepared;
    }

    // Starts the remote configuration once the Firebase client is up; a second call does nothing.
    static void Initialize();
    static bool IsInitialized();
    // The last fetch of this run has been activated.
    static bool FetchedAndActivated();
    static bool SettedDefaultValues();
    // The values an earlier run fetched have been activated.
    static bool SettedCacheValues();
    // Starts another fetch of the service's values; like the first, it ends in OnFetchComplete(true) when
    // it is activated. Before initialisation it is logged and ignored.
    static void FetchRemote();

    // Raised with true when the manager becomes initialised.
    static engine::Event<bool>& OnInitializeComplete();
    // Raised with true when the defaults come in force.
    static engine::Event<bool>& OnSetDefaultValues();
    // Raised with true after each fetch that was activated (never for a failed one); services that depend
    // on remote values read them again then.
    static engine::Event<bool>& OnFetchComplete();

    static std::int32_t GetInt(std::string_view key, bool isDefault = false);
    static float GetFloat(std::string_view key, bool isDefault = false);
    static std::string GetString(std::string_view key, bool isDefault = false);
    static bool GetBool(std::string_view key, bool isDefault = false);
    // The T that the key's JSON text describes; else the T of its default's text; else none. Never throws
    // on the text.
    template <class T>
    static std::optional<T> GetClass(std::string_view key, bool isDefault = false) {
        return Ready("get class " + Core::DataModel::ShortClassName(typeid(T)) + " by key ", key)
            .template GetClass<T>(key, isDefault);
    }

    // Local copies, kept in the preferences under "remote_" + key: a read without a copy is the typed read.
    static std::int32_t GetLocalInt(std::string_view key);
    static void SetLocalInt(std::string_view key, std::int32_t value);
    static bool GetLocalBool(std::string_view key);
    static void SetLocalBool(std::string_view key, bool value);
    static std::string GetLocalString(std::string_view key);
    static void SetLocalString(std::string_view key, std::string_view value);
    static bool HasLocalKey(std::string_view key);
    // Pins the value read now for later runs, unless a copy exists already.
    static void SaveIfNotSavedInt(std::string_view key);
    static void SaveIfNotSavedString(std::string_view key);

    template <RemoteKey TKey>
    static std::int32_t GetInt(TKey key, bool isDefault = false) {
        return GetInt(Name(key), isDefault);
    }
    template <RemoteKey TKey>
    static float GetFloat(TKey key, bool isDefault = false) {
        return GetFloat(Name(key), isDefault);
    }
    template <RemoteKey TKey>
    static std::string GetString(TKey key, bool isDefault = false) {
        return GetString(Name(key), isDefault);
    }
    template <RemoteKey TKey>
    static bool GetBool(TKey key, bool isDefault = false) {
        return GetBool(Name(key), isDefault);
    }
    template <class T, RemoteKey TKey>
    static std::optional<T> GetClass(TKey key, bool isDefault = false) {
        return GetClass<T>(Name(key), isDefault);
    }
    template <RemoteKey TKey>
    static std::int32_t GetLocalInt(TKey key) {
        return GetLocalInt(Name(key));
    }
    template <RemoteKey TKey>
    static void SetLocalInt(TKey key, std::int32_t value) {
        SetLocalInt(Name(key), value);
    }
    template <RemoteKey TKey>
    static bool GetLocalBool(TKey key) {
        return GetLocalBool(Name(key));
    }
    template <RemoteKey TKey>
    static void SetLocalBool(TKey key, bool value) {
        SetLocalBool(Name(key), value);
    }
    template <RemoteKey TKey>
    static std::string GetLocalString(TKey key) {
        return GetLocalString(Name(key));
    }
    template <RemoteKey TKey>
    static void SetLocalString(TKey key, std::string_view value) {
        SetLocalString(Name(key), value);
    }
    template <RemoteKey TKey>
    static bool HasLocalKey(TKey key) {
        return HasLocalKey(Name(key));
    }
    template <RemoteKey TKey>
    static void SaveIfNotSavedInt(TKey key) {
        SaveIfNotSavedInt(Name(key));
    }
    template <RemoteKey TKey>
    static void SaveIfNotSavedString(TKey key) {
        SaveIfNotSavedString(Name(key));
    }

  private:
    template <RemoteKey TKey>
    static const std::string& Name(TKey key) {
        return RemoteConfigKeyCache<TKey>::Get(key);
    }
    // The platform once initialised; before, throws "[RemoteConfigManager] Not initialized on try " +
    // action + key.
    static ARemoteConfigPlatform& Ready(std::string_view action, std::string_view key);
};

}  // namespace Orvanta::RemoteConfig
