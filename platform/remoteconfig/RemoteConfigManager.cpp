/*
 * Backs the static manager with one state object per App, which owns the platform and the
 * manager's own events. Every public call reaches that object through State, so the first use,
 * whichever it is, creates the platform and subscribes to its events. Reads, writes and local
 * copies then pass through Ready, which refuses them until the platform is initialised. In the
 * other direction, platform events arrive at the state's handlers, which log activations and pass
 * initialisation, defaults and fetches on to the manager's listeners.
 */
#include "platform/remoteconfig/RemoteConfigManager.h"

#include <memory>
#include <variant>

#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/text/NumberFormat.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/remoteconfig/FirebaseRemoteConfigPlatform.h"

namespace Orvanta::RemoteConfig {
namespace {

using Platform = ARemoteConfigPlatform;

// The value as its typed read gives it.
std::string ReadText(const RemoteConfigValue& value) {
    // The kind of the default picks the typed read. Text is quoted, so an entry reads count=7 or
    // name="first" and a comma inside a text cannot pass for a separator.
    const auto& defaultValue = value.DefaultValue();
    if (std::holds_alternative<std::int32_t>(defaultValue))
        return std::to_string(value.GetInt());
    if (std::holds_alternative<float>(defaultValue))
        return engine::FormatNumber(value.GetFloat());
    if (std::holds_alternative<bool>(defaultValue))
        return value.GetBool() ? "true" : "false";
    return "\"" + value.GetString() + "\"";
}

// "key=value, ..." of the registered values whose remote value the reads now give.
std::string RemoteValuesInForce(const Platform& platform) {
    std::string text;
    // Values still reading their default are left out, so the log shows just what the service
    // changed; "none" means it changed nothing.
    for (const auto& [key, value] : platform.Values())
        if (value->IsRemoteInForce())
            text += (text.empty() ? "" : ", ") + key + "=" + ReadText(*value);
    return text.empty() ? "none" : text;
}

struct ManagerState {
    // The platform's events are static, so no instance is needed to subscribe. The handlers keep
    // this, so the state must stay at one address: do not copy or move it.
    ManagerState() {
        Platform::OnInitializeComplete().Add([this](bool success) { onInitializeComplete.Invoke(success); });
        Platform::OnSetDefaultValues().Add([this](bool status) { onSetDefaultValues.Invoke(status); });
        Platform::OnFetchComplete().Add([this](bool status) { FetchComplete(status); });
        Platform::OnCacheActivate().Add([this](bool status) { CacheActivate(status); });
    }

    // The values are logged before the listeners run, and CheckAb comes after them, once they have
    // had the chance to read their settings again.
    void FetchComplete(bool status) {
        if (status)
            engine::Log::Info("[RemoteConfigManager] Fetched values activated; remote values in force: " +
                              RemoteValuesInForce(*platform));
        onFetchComplete.Invoke(status);
        Analytics::AnalyticsManager::CheckAb(status);
    }

    // The manager has no event for the cache: this stage is only logged, and callers that care ask
    // SettedCacheValues.
    void CacheActivate(bool status) const {
        if (status)
            engine::Log::Info(
                "[RemoteConfigManager] Values cached by an earlier run activated; remote values in force: " +
                RemoteValuesInForce(*platform));
        else
            engine::Log::Info(
                "[RemoteConfigManager] No values cached by an earlier run: the defaults hold until the fetch "
                "is activated");
    }

    std::unique_ptr<Platform> platform = std::make_unique<FirebaseRemoteConfigPlatform>();
    engine::Event<bool> onInitializeComplete;
    engine::Event<bool> onSetDefaultValues;
    engine::Event<bool> onFetchComplete;
};

// Looked up at each call, not kept in a static, so that after a change of App the manager works on
// the new App's state.
ManagerState& State() {
    return engine::App::Current().Local<ManagerState>();
}

Platform& CurrentPlatform() {
    return *State().platform;
}

}  // namespace

// The action must end in a space because the key is joined straight on: "get int by key " and
// "count". The text is put together only when it is thrown.
ARemoteConfigPlatform& RemoteConfigManager::Ready(std::string_view action, std::string_view key) {
    Platform& platform = CurrentPlatform();
    if (!Platform::IsInitialized())
        throw engine::InvalidOperationError("[RemoteConfigManager] Not initialized on try " +
                                            std::string(action) + std::string(key));
    return platform;
}

// Goes round Ready on purpose: tables are registered before initialisation as well as after it.
void RemoteConfigManager::RegisterValues(const RemoteDefaults& defaults) {
    CurrentPlatform().RegisterValues(defaults);
}

void RemoteConfigManager::Initialize() {
    CurrentPlatform().Initialize();
}

bool RemoteConfigManager::IsInitialized() {
    // The result is dropped; the call makes sure the state and its subscriptions exist before the
    // static flag is read.
    CurrentPlatform();
    return Platform::IsInitialized();
}

bool RemoteConfigManager::FetchedAndActivated() {
    CurrentPlatform();
    return Platform::FetchedAndActivated();
}

bool RemoteConfigManager::SettedDefaultValues() {
    CurrentPlatform();
    return Platform::SettedDefaultValues();
}

bool RemoteConfigManager::SettedCacheValues() {
    CurrentPlatform();
    return Platform::SettedCacheValues();
}

void RemoteConfigManager::FetchRemote() {
    Platform& platform = CurrentPlatform();
    // A fetch has no result to give back, so unlike the reads it warns and returns instead of
    // throwing.
    if (!Platform::IsInitialized()) {
        engine::Log::Warning("[RemoteConfigManager] A fetch was asked for before initialisation; ignored");
        return;
    }
    platform.FetchRemote();
}

// Asking for an event also creates the state, so listeners can be added before Initialize and miss
// nothing.
engine::Event<bool>& RemoteConfigManager::OnInitializeComplete() {
    return State().onInitializeComplete;
}

engine::Event<bool>& RemoteConfigManager::OnSetDefaultValues() {
    return State().onSetDefaultValues;
}

engine::Event<bool>& RemoteConfigManager::OnFetchComplete() {
    return State().onFetchComplete;
}

std::int32_t RemoteConfigManager::GetInt(std::string_view key, bool isDefault) {
    return Ready("get int by key ", key).GetInt(key, isDefault);
}

float RemoteConfigManager::GetFloat(std::string_view key, bool isDefault) {
    return Ready("get float by key ", key).GetFloat(key, isDefault);
}

std::string RemoteConfigManager::GetString(std::string_view key, bool isDefault) {
    return Ready("get string by key ", key).GetString(key, isDefault);
}

bool RemoteConfigManager::GetBool(std::string_view key, bool isDefault) {
    return Ready("get bool by key ", key).GetBool(key, isDefault);
}

// Local reads need initialisation too, because without a stored copy they fall back to the typed
// read.
std::int32_t RemoteConfigManager::GetLocalInt(std::string_view key) {
    return Ready("get local int by key ", key).GetLocalInt(key);
}

// Ready runs before the write, so a refused call leaves the preferences untouched.
void RemoteConfigManager::SetLocalInt(std::string_view key, std::int32_t value) {
    Ready("set local int by key ", key).SetLocalInt(key, value);
}

bool RemoteConfigManager::GetLocalBool(std::string_view key) {
    return Ready("get local bool by key ", key).GetLocalBool(key);
}

void RemoteConfigManager::SetLocalBool(std::string_view key, bool value) {
    Ready("set local bool by key ", key).SetLocalBool(key, value);
}

std::string RemoteConfigManager::GetLocalString(std::string_view key) {
    return Ready("get local string by key ", key).GetLocalString(key);
}

void RemoteConfigManager::SetLocalString(std::string_view key, std::string_view value) {
    Ready("set local string by key ", key).SetLocalString(key, value);
}

bool RemoteConfigManager::HasLocalKey(std::string_view key) {
    return Ready("check has local key ", key).HasLocalKey(key);
}

// The tests compare this message letter for letter, so its wording can change only together with
// them.
void RemoteConfigManager::SaveIfNotSavedInt(std::string_view key) {
    Ready("save inf not saved int by key ", key).SaveIfNotSavedInt(key);
}

void RemoteConfigManager::SaveIfNotSavedString(std::string_view key) {
    Ready("save inf not saved string by key ", key).SaveIfNotSavedString(key);
}

}  // namespace Orvanta::RemoteConfig
