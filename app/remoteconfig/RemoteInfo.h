#pragma once

#include "app/remoteconfig/RemoteKey.h"
#include "platform/remoteconfig/IRemoteDefaultValues.h"

namespace Client::RemoteConfig {

// The game's remote keys with their built-in defaults. The table is made on first use in each App and shared
// by every instance; the conversion of the previous edition's data may replace entries before the start-up
// hands the table to the remote configuration.
class RemoteInfo : public Orvanta::RemoteConfig::IRemoteDefaultValues<RemoteKey> {
  public:
    using Interfaces = std::tuple<Orvanta::RemoteConfig::IRemoteDefaultValues<RemoteKey>>;

    Orvanta::RemoteConfig::RemoteDefaultsOf<RemoteKey>& Defaults() const override;
};

}  // namespace Client::RemoteConfig
