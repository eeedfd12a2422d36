#pragma once

#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Orvanta::RemoteConfig {

// A model of remote keys with their built-in defaults, as a module or the game registers it.
template <RemoteKey TKey>
class IRemoteDefaultValues {
  public:
    virtual ~IRemoteDefaultValues() = default;
    virtual RemoteDefaultsOf<TKey>& Defaults() const = 0;
};

}  // namespace Orvanta::RemoteConfig
