#include "platform/remoteconfig/RemoteConfigManager.h"

#include <unordered_map>

#include "engine/errors/Errors.h"
#include "engine/loop/App.h"

namespace Orvanta::RemoteConfig {
namespace {

struct ManagerState {
    std::unordered_map<std::string, std::shared_ptr<RemoteConfigValue>> defaults;
    bool isInitialized = false;
    engine::Event<bool> onInitializeComplete;
    engine::Event<bool> onFetchComplete;
};

ManagerState& State() {
    return engine::App::Current().Local<ManagerState>();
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

}  // namespace

void RemoteConfigManager::RegisterValues(const RemoteDefaults& defaults) {
    auto& registered = State().defaults;
    for (const auto& [key, value] : defaults) {
        if (value->Key() != key)
            value->SetKey(key);
        registered.insert_or_assign(key, value);
    }
}

void RemoteConfigManager::Initialize() {
    ManagerState& state = State();
    if (state.isInitialized)
        return;
    state.isInitialized = true;
    state.onInitializeComplete.Invoke(true);
}

bool RemoteConfigManager::IsInitialized() {
    return State().isInitialized;
}

bool RemoteConfigManager::FetchedAndActivated() {
    return false;  // there is no remote service to fetch from
}

engine::Event<bool>& RemoteConfigManager::OnInitializeComplete() {
    return State().onInitializeComplete;
}

engine::Event<bool>& RemoteConfigManager::OnFetchComplete() {
    return State().onFetchComplete;
}

std::int32_t RemoteConfigManager::GetInt(std::string_view key, bool isDefault) {
    return ValueOf(key, "int").GetInt(isDefault);
}

float RemoteConfigManager::GetFloat(std::string_view key, bool isDefault) {
    return ValueOf(key, "float").GetFloat(isDefault);
}

std::string RemoteConfigManager::GetString(std::string_view key, bool isDefault) {
    return ValueOf(key, "string").GetString(isDefault);
}

bool RemoteConfigManager::GetBool(std::string_view key, bool isDefault) {
    return ValueOf(key, "bool").GetBool(isDefault);
}

}  // namespace Orvanta::RemoteConfig
