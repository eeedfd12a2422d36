/*
 * Supplies the starting balance by asking the remote configuration on each call; no copy is kept
 * here.
 */
#include "gameplay/lives/LivesCurrencyManager.h"

#include "platform/remoteconfig/CoreModuleRemoteKey.h"

namespace Orvanta::Core::Lives {

std::int32_t LivesCurrencyManager::DefaultValue() const {
    return RemoteConfig::RemoteConfigManager::GetInt(RemoteConfig::CoreModuleRemoteKey::max_lives);
}

}  // namespace Orvanta::Core::Lives
