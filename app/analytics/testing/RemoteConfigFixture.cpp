/*
 * Brings up the remote configuration for a test with a single default value and returns once it
 * reports itself initialised.
 */
#include "app/analytics/testing/RemoteConfigFixture.h"

#include <memory>
#include <utility>

#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Client::Analytics::testing {

void RemoteConfigFixture::StartRemoteConfig(const std::string& key,
                                            Orvanta::RemoteConfig::RemoteConfigValue::Value value) {
    using namespace Orvanta::RemoteConfig;
    RemoteDefaults defaults;
    defaults.Add(key, std::make_shared<RemoteConfigValue>(std::move(value), "unset"));
    // The default is registered before either manager starts, so it is already there when the
    // initialisation runs.
    RemoteConfigManager::RegisterValues(defaults);
    Orvanta::FirebaseManagers::FirebaseManager::Initialize();
    RemoteConfigManager::Initialize();
    StepUntil([] { return RemoteConfigManager::IsInitialized(); });
}

}  // namespace Client::Analytics::testing
