/*
 * Starts the remote configuration in two stages, so that a test can look at balances both before
 * and after the fetch. Values for the service are set first, StartRemoteConfiguration then
 * registers the defaults and waits until the manager is initialized, and FinishFetch waits until
 * the fetched values are active.
 */
#include "gameplay/testing/EconomyFixture.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/prefs/PlayerPrefs.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "sdks/firebase/RemoteConfigControl.h"

namespace Orvanta::Gameplay::testing {

using RemoteConfig::ModuleRemoteValues;
using RemoteConfig::RemoteConfigManager;
using RemoteConfig::RemoteConfigValue;

void EconomyFixture::SetServiceValues(std::map<std::string, std::string> values) {
    sdks::firebase::RemoteConfigControl::Current().SetServiceValues(std::move(values));
}

void EconomyFixture::StartRemoteConfiguration() {
    // Both sets of defaults are registered before anything is initialized, so reads have a value
    // to fall back on while the fetch is running.
    RemoteConfigManager::RegisterValues(ModuleRemoteValues::Defaults());
    RemoteConfigManager::RegisterValues(RemoteConfig::RemoteDefaults{
        {"freeHints", std::make_shared<RemoteConfigValue>(5, "freeHints")},
        {"freeFiftyFifty", std::make_shared<RemoteConfigValue>(3, "freeFiftyFifty")}});
    FirebaseManagers::FirebaseManager::Initialize();
    RemoteConfigManager::Initialize();
    StepUntil([] { return RemoteConfigManager::IsInitialized(); });
}

void EconomyFixture::FinishFetch() {
    StepUntil([] { return RemoteConfigManager::FetchedAndActivated(); });
}

std::optional<int> EconomyFixture::StoredInt(const std::string& key) {
    // Tells a key that was never stored from one that holds 0.
    if (!engine::PlayerPrefs::HasKey(key))
        return std::nullopt;
    return engine::PlayerPrefs::GetInt(key);
}

}  // namespace Orvanta::Gameplay::testing
