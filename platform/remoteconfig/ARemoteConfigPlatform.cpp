/*
 * Decides for each read whether a registered value answers with its remote value or its default,
 * and lets a local copy in the preferences take precedence in the GetLocal methods. Values enter
 * through RegisterValues, which fixes their keys, has the concrete platform connect its getters,
 * and stores them by key. The concrete platform reports its progress through the protected
 * setters. Those update flags shared by all platform objects of the current App, and UseDefault
 * consults two of them on every typed read.
 */
#include "platform/remoteconfig/ARemoteConfigPlatform.h"

#include "core/tools/PlayerPrefsExtensions.h"
#include "engine/errors/Errors.h"
#include "engine/loop/App.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Orvanta::RemoteConfig {
namespace {

using Core::Tools::Extensions::PlayerPrefsExtensions;
using engine::PlayerPrefs;

// The class-wide state of the current App.
struct PlatformFlags {
    bool isInitialized = false;
    // Empty until first set or reset. An empty value equals neither true nor false, so a first
    // result of false still counts as a change and raises the event.
    std::optional<bool> fetchedAndActivated;
    // A fetch of this run has been activated; a later fetch that starts or fails does not undo it.
    bool fetchActivatedThisRun = false;
    bool settedDefaultValues = false;
    bool settedCacheValues = false;
    engine::Event<bool> onInitializeComplete;
    engine::Event<bool> onSetDefaultValues;
    engine::Event<bool> onFetchComplete;
    engine::Event<bool> onCacheActivate;
};

PlatformFlags& Flags() {
    return engine::App::Current().Local<PlatformFlags>();
}

// Stores the flag's new value and raises its event when the value changed.
void Change(bool& flag, bool value, const engine::Event<bool>& changed) {
    if (flag == value)
        return;
    // Stored before the event, so listeners that read the flag see the new value, and a listener
    // setting the same value again returns early instead of looping.
    flag = value;
    changed.Invoke(value);
}

}  // namespace

std::int32_t ARemoteConfigPlatform::GetInt(std::string_view key, bool isDefault) {
    // A caller's false is a wish, not a guarantee: UseDefault turns it into true while nothing has
    // been activated. The other typed reads work the same way.
    return Registered(key).GetInt(UseDefault(isDefault));
}

std::string ARemoteConfigPlatform::GetString(std::string_view key, bool isDefault) {
    return Registered(key).GetString(UseDefault(isDefault));
}

float ARemoteConfigPlatform::GetFloat(std::string_view key, bool isDefault) {
    return Registered(key).GetFloat(UseDefault(isDefault));
}

bool ARemoteConfigPlatform::GetBool(std::string_view key, bool isDefault) {
    return Registered(key).GetBool(UseDefault(isDefault));
}

std::int32_t ARemoteConfigPlatform::GetLocalInt(std::string_view key) {
    const std::string local = LocalKey(key);
    // With a local copy the key need not be registered. Without one the typed read decides, so an
    // unregistered key throws there.
    return PlayerPrefs::HasKey(local) ? PlayerPrefs::GetInt(local) : GetInt(key, false);
}

void ARemoteConfigPlatform::SetLocalInt(std::string_view key, std::int32_t value) {
    PlayerPrefs::SetInt(LocalKey(key), value);
    PlayerPrefs::Save();
}

bool ARemoteConfigPlatform::GetLocalBool(std::string_view key) {
    const std::string local = LocalKey(key);
    return PlayerPrefs::HasKey(local) ? PlayerPrefsExtensions::GetBool(local) : GetBool(key, false);
}

void ARemoteConfigPlatform::SetLocalBool(std::string_view key, bool value) {
    PlayerPrefsExtensions::SetBool(LocalKey(key), value);
}

std::string ARemoteConfigPlatform::GetLocalString(std::string_view key) {
    const std::string local = LocalKey(key);
    return PlayerPrefs::HasKey(local) ? PlayerPrefs::GetString(local) : GetString(key, false);
}

void ARemoteConfigPlatform::SetLocalString(std::string_view key, std::string_view value) {
    PlayerPrefs::SetString(LocalKey(key), value);
    PlayerPrefs::Save();
}

bool ARemoteConfigPlatform::HasLocalKey(std::string_view key) {
    return PlayerPrefs::HasKey(LocalKey(key));
}

void ARemoteConfigPlatform::SaveIfNotSavedInt(std::string_view key) {
    // The copy freezes the value: if 4 is pinned and the remote value later becomes 6, GetLocalInt
    // still returns 4. Called before any activation, this pins the default.
    if (!HasLocalKey(key))
        SetLocalInt(key, GetInt(key, false));
}

void ARemoteConfigPlatform::SaveIfNotSavedString(std::string_view key) {
    if (!HasLocalKey(key))
        SetLocalString(key, GetString(key, false));
}

void ARemoteConfigPlatform::RegisterValues(const RemoteDefaults& defaults) {
    // Keys are set first so that the platform connects its getters to values that already carry
    // their final keys. Storing comes last, so an exception while connecting leaves the registered
    // values as they were.
    ValidateNewValues(defaults);
    ConnectNativeRemoteGetters(defaults);
    AddNewDefaults(defaults);
}

void ARemoteConfigPlatform::ValidateNewValues(const RemoteDefaults& defaults) {
    // The table is const but its values are pointers, so SetKey changes the caller's own objects.
    // A null value is not allowed here.
    for (const auto& [key, value] : defaults)
        if (value->Key() != key)
            value->SetKey(key);
}

void ARemoteConfigPlatform::AddNewDefaults(const RemoteDefaults& defaults) {
    // The pointer is stored, not a copy of the value, so the caller's table and this map share
    // each object.
    for (const auto& [key, value] : defaults)
        _defaults.insert_or_assign(key, value);
}

const RemoteConfigValue& ARemoteConfigPlatform::Registered(std::string_view key) const {
    // The map's transparent comparison lets a string_view be looked up without building a
    // std::string.
    auto found = _defaults.find(key);
    if (found == _defaults.end())
        throw engine::ArgumentError("[RemoteConfigManager] No value is registered for the key " +
                                    std::string(key));
    return *found->second;
}

// The remote values count once activated: this run's, or an earlier run's from the cache. A new fetch resets
// the fetch-and-activate flag as it starts; the values activated before stay in force meanwhile and when it
// fails.
bool ARemoteConfigPlatform::UseDefault(bool isDefault) {
    const PlatformFlags& flags = Flags();
    // With isDefault false and neither flag set this gives true, the default; either flag alone is
    // enough to give false, the remote value.
    return isDefault || !(flags.fetchActivatedThisRun || flags.settedCacheValues);
}

std::string ARemoteConfigPlatform::LocalKey(std::string_view key) {
    return std::string(kLocalKeyPrefix) + std::string(key);
}

bool ARemoteConfigPlatform::IsInitialized() {
    return Flags().isInitialized;
}

bool ARemoteConfigPlatform::FetchedAndActivated() {
    return Flags().fetchedAndActivated.value_or(false);
}

bool ARemoteConfigPlatform::SettedDefaultValues() {
    return Flags().settedDefaultValues;
}

bool ARemoteConfigPlatform::SettedCacheValues() {
    return Flags().settedCacheValues;
}

engine::Event<bool>& ARemoteConfigPlatform::OnInitializeComplete() {
    return Flags().onInitializeComplete;
}

engine::Event<bool>& ARemoteConfigPlatform::OnSetDefaultValues() {
    return Flags().onSetDefaultValues;
}

engine::Event<bool>& ARemoteConfigPlatform::OnFetchComplete() {
    return Flags().onFetchComplete;
}

engine::Event<bool>& ARemoteConfigPlatform::OnCacheActivate() {
    return Flags().onCacheActivate;
}

void ARemoteConfigPlatform::SetIsInitialized(bool value) {
    PlatformFlags& flags = Flags();
    Change(flags.isInitialized, value, flags.onInitializeComplete);
}

void ARemoteConfigPlatform::SetSettedDefaultValues(bool value) {
    PlatformFlags& flags = Flags();
    Change(flags.settedDefaultValues, value, flags.onSetDefaultValues);
}

void ARemoteConfigPlatform::SetSettedCacheValues(bool value) {
    PlatformFlags& flags = Flags();
    Change(flags.settedCacheValues, value, flags.onCacheActivate);
}

void ARemoteConfigPlatform::SetFetchedAndActivated(bool value) {
    PlatformFlags& flags = Flags();
    // Once true, this stays true: after a success, a reset and a failure, reads still use the
    // remote values. It is updated before the event, so a listener reading values on success
    // already gets the remote ones.
    flags.fetchActivatedThisRun = flags.fetchActivatedThisRun || value;
    if (flags.fetchedAndActivated == value)
        return;
    flags.fetchedAndActivated = value;
    flags.onFetchComplete.Invoke(value);
}

void ARemoteConfigPlatform::ResetFetchedAndActivated() {
    // The fetchActivatedThisRun flag is left alone, which keeps activated values in force during
    // the new fetch. A second success then changes false to true and raises the event again.
    Flags().fetchedAndActivated = false;
}

void ARemoteConfigPlatform::CallCacheActivate(bool status) {
    // Raises the event without touching settedCacheValues, so it has no influence on which value
    // UseDefault picks.
    Flags().onCacheActivate.Invoke(status);
}

}  // namespace Orvanta::RemoteConfig
