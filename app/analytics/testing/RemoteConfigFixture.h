#pragma once

#include <string>

#include "engine/testing/RestartFixture.h"
#include "platform/remoteconfig/RemoteConfigValue.h"

namespace Client::Analytics::testing {

// A restartable run whose remote configuration is started with one default of the test's choosing.
class RemoteConfigFixture : public engine::testing::RestartFixture {
  protected:
    // Registers the default, starts the remote configuration and steps until it is initialised.
    void StartRemoteConfig(const std::string& key, Orvanta::RemoteConfig::RemoteConfigValue::Value value);
};

}  // namespace Client::Analytics::testing
