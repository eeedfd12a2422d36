#pragma once

#include "platform/remoteconfig/ARemoteConfigPlatform.h"

namespace Orvanta::RemoteConfig {

// A platform without a service: every value reads as its own default, and Initialize reports the platform
// initialised, its defaults and cached values in force and a fetch activated, at once.
class MockupRemoteConfigPlatform final : public ARemoteConfigPlatform {
  public:
    void Initialize() override;
    void FetchRemote() override;

  protected:
    void ConnectNativeRemoteGetters(const RemoteDefaults& defaults) override;
};

}  // namespace Orvanta::RemoteConfig
