#include "platform/remoteconfig/RemoteConfigManager.h"

#include <unordered_map>

#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "platform/remoteconfig/FirebaseRemoteConfigPlatform.h"

namespace Orvanta::RemoteConfig {
namespace {

struct ManagerState {
    std::unordered_map<std::string, std::shared_ptr<RemoteConfigValue>> defaults;
    bool initializeCalled = false;
    bool isInitialized = false;
    bool fetchedAndActivated = false;
    engine::Event<bool> onInitializeComplete;
    engine::Event<bool> onFetchComplete;
};

ManagerState& State() {
    return engine::App::Current().Local<ManagerState>();
}

engine::Task<> FetchAndActivate() {
    State().fetchedAndActivated = false;
    if (!co_await FirebaseRemoteConfigPlatform::FetchAndActivateAsync())
        co_return;
    ManagerState& state = State();
    state.fetchedAndActivated = true;
    state.onFetchComplete.Invoke(true);
}

void InitializeInner() {
    ManagerState& state = State();
    state.isInitialized = true;
    state.onInitializeComplete.Invoke(true);
    FetchAndActivate().Forget();
}

// The registered value of a key, once the manager is initialised.
const RemoteConfigValue& ValueOf(std::string_view key, const char* kind) {
    ManagerState& state = State();
    if (!state.isInitialized)
        throw engine::InvalidOperationError(std::string("[RemoteConfigManager] Not initialized on try get ") +
                                            kind + " by key " + std::string(key));
    auto found = state.defaults.find(std::string(key));
    if (found == state.defaults.end())
        throw engine::ArgumentError("[RemoteConfigManager] No value is registered for the key " +
                                    std::string(key));
    return *found->second;
}

// Before this run's fetch has been activated only the defaults count.
bool UseDefault(bool isDefault) {
    return isDefault || !State().fetchedAndActivated;
}

}  // namespace

void RemoteConfigManager::RegisterValues(const RemoteDefaults& defaults) {
    for (const auto& [key, value] : defaults)
        if (value->Key() != key)
            value->SetKey(key);
    FirebaseRemoteConfigPlatform::ConnectNativeRemoteGetters(defaults);
    auto& registered = State().defaults;
    for (const auto& [key, value] : defaults)
        registered.insert_or_assign(key, value);
}

void RemoteConfigManager::Initialize() {
    ManagerState& state = State();
    if (state.initializeCalled)
        return;
    state.initializeCalled = true;
    FirebaseRemoteConfigPlatform::WhenFirebaseInitialized(&InitializeInner);
}

bool RemoteConfigManager::IsInitialized() {
    return State().isInitialized;
}

bool RemoteConfigManager::FetchedAndActivated() {
    return State().fetchedAndActivated;
}

void RemoteConfigManager::FetchRemote() {
    if (!State().isInitialized) {
        engine::Log::Warning("[RemoteConfigManager] A fetch was asked for before initialisation; ignored");
        return;
    }
    FetchAndActivate().Forget();
}

engine::Event<bool>& RemoteConfigManager::OnInitializeComplete() {
    return State().onInitializeComplete;
}

engine::Event<bool>& RemoteConfigManager::OnFetchComplete() {
    return State().onFetchComplete;
}

std::int32_t RemoteConfigManager::GetInt(std::string_view key, bool isDefault) {
    return ValueOf(key, "int").GetInt(UseDefault(isDefault));
}

float RemoteConfigManager::GetFloat(std::string_view key, bool isDefault) {
    return ValueOf(key, "float").GetFloat(UseDefault(isDefault));
}

std::string RemoteConfigManager::GetString(std::string_view key, bool isDefault) {
    return ValueOf(key, "string").GetString(UseDefault(isDefault));
}

bool RemoteConfigManager::GetBool(std::string_view key, bool isDefault) {
    return ValueOf(key, "bool").GetBool(UseDefault(isDefault));
}

}  // namespace Orvanta::RemoteConfig
