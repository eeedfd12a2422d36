#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/event/Event.h"
#include "platform/remoteconfig/RemoteDefaults.h"
#include "platform/remoteconfig/RemoteJson.h"

namespace Orvanta::RemoteConfig {

// What every remote-configuration platform shares: the registered defaults, the state flags with their
// events, the rule that picks the remote value or the default, and the local copies. A concrete platform
// initialises, fetches and attaches the remote getters to the registered values.
//
// The flags and events are class-wide: one set for the current App, whatever platform object changes them.
// A flag's event is raised only when the flag changes. Main thread only.
class ARemoteConfigPlatform {
  public:
    ARemoteConfigPlatform() = default;
    virtual ~ARemoteConfigPlatform() = default;
    ARemoteConfigPlatform(const ARemoteConfigPlatform&) = delete;
    ARemoteConfigPlatform& operator=(const ARemoteConfigPlatform&) = delete;

    // Typed reads. The remote value counts once a fetch of this run or the values cached by an earlier run
    // have been activated, and stays in force while a later fetch runs or after it failed; before, and with
    // isDefault, the default. A key nobody registered throws engine::ArgumentError.
    virtual std::int32_t GetInt(std::string_view key, bool isDefault);
    virtual std::string GetString(std::string_view key, bool isDefault);
    virtual float GetFloat(std::string_view key, bool isDefault);
    virtual bool GetBool(std::string_view key, bool isDefault);
    // The T that the key's text describes; else the T of the default's text; else none.
    template <class T>
    std::optional<T> GetClass(std::string_view key, bool isDefault);

    // Local copies, kept in the preferences under "remote_" + key and saved at once. A read without a copy
    // is the typed read of the remote value; a boolean copy is the integer 1 or 0.
    virtual std::int32_t GetLocalInt(std::string_view key);
    virtual void SetLocalInt(std::string_view key, std::int32_t value);
    virtual bool GetLocalBool(std::string_view key);
    virtual void SetLocalBool(std::string_view key, bool value);
    virtual std::string GetLocalString(std::string_view key);
    virtual void SetLocalString(std::string_view key, std::string_view value);
    virtual bool HasLocalKey(std::string_view key);
    // Pins the value read now as the local copy, unless there is one already.
    virtual void SaveIfNotSavedInt(std::string_view key);
    virtual void SaveIfNotSavedString(std::string_view key);

    virtual void Initialize() = 0;
    virtual void FetchRemote() = 0;

    // Gives each value the key it is registered under and the platform's getters, then adds it, replacing
    // a value registered earlier under the key.
    void RegisterValues(const RemoteDefaults& defaults);

    // Every registered value by its key, in the order of the keys.
    const std::map<std::string, std::shared_ptr<RemoteConfigValue>, std::less<>>& Values() const {
        return _defaults;
    }

    static bool IsInitialized();
    // The last fetch-and-activate succeeded; false before the first has ended.
    static bool FetchedAndActivated();
    static bool SettedDefaultValues();
    static bool SettedCacheValues();

    static engine::Event<bool>& OnInitializeComplete();
    static engine::Event<bool>& OnSetDefaultValues();
    // Raised when the fetch-and-activate flag is set to another value than it held (or for the first time).
    static engine::Event<bool>& OnFetchComplete();
    // Raised when the cached values' flag changes, or by a platform that has no cached values to activate.
    static engine::Event<bool>& OnCacheActivate();

    // A local copy's preference key is this prefix followed by the remote key.
    static constexpr std::string_view kLocalKeyPrefix = "remote_";

  protected:
    // Sets each value's key to the key it is registered under.
    virtual void ValidateNewValues(const RemoteDefaults& defaults);
    virtual void ConnectNativeRemoteGetters(const RemoteDefaults& defaults) = 0;

    static void SetIsInitialized(bool value);
    static void SetSettedDefaultValues(bool value);
    static void SetSettedCacheValues(bool value);
    static void SetFetchedAndActivated(bool value);
    // Sets the fetch-and-activate flag to false without an event, as a new fetch starts.
    static void ResetFetchedAndActivated();
    static void CallCacheActivate(bool status);

  private:
    void AddNewDefaults(const RemoteDefaults& defaults);
    const RemoteConfigValue& Registered(std::string_view key) const;
    static bool UseDefault(bool isDefault);
    static std::string LocalKey(std::string_view key);

    std::map<std::string, std::shared_ptr<RemoteConfigValue>, std::less<>> _defaults;
};

template <class T>
std::optional<T> ARemoteConfigPlatform::GetClass(std::string_view key, bool isDefault) {
    if (std::optional<T> value = ReadJsonClass<T>(GetString(key, isDefault)))
        return value;
    return ReadJsonClass<T>(Registered(key).GetString(true));
}

}  // namespace Orvanta::RemoteConfig
