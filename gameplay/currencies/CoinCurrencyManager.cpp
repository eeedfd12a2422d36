/*
 * Reads the coins' starting balance from the remote configuration at each call, keeping no copy
 * here.
 */
#include "gameplay/currencies/CoinCurrencyManager.h"

#include "platform/remoteconfig/CoreModuleRemoteKey.h"

namespace Orvanta::Core::Coins {

std::int32_t CoinCurrencyManager::DefaultValue() const {
    return RemoteConfig::RemoteConfigManager::GetInt(RemoteConfig::CoreModuleRemoteKey::coins_count);
}

}  // namespace Orvanta::Core::Coins
