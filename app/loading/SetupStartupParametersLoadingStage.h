#pragma once

#include <memory>
#include <tuple>

#include "app/remoteconfig/RemoteInfo.h"
#include "core/loader/ALoadingStage.h"
#include "modules/core/StartupParameters.h"

namespace Client::Loading {

// 100: publishes the start-up values the core stages read from 300 on: the game language, the game's remote
// defaults (the RemoteInfo table keyed by the key names, with the defaults converted from the previous
// edition's data put back) and the consent's day count, which reads the remote
// "cmp_tcf_days" each time it is asked.
class SetupStartupParametersLoadingStage : public Orvanta::Modules::Base::ALoadingStage {
  public:
    using Dependencies =
        std::tuple<Orvanta::Core::Loading::StartupParametersProvider, RemoteConfig::RemoteInfo>;

    SetupStartupParametersLoadingStage(
        std::shared_ptr<Orvanta::Core::Loading::StartupParametersProvider> startupParametersProvider,
        std::shared_ptr<RemoteConfig::RemoteInfo> remoteInfo);

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<Orvanta::Core::Loading::StartupParametersProvider> _startupParametersProvider;
    std::shared_ptr<RemoteConfig::RemoteInfo> _remoteInfo;
};

}  // namespace Client::Loading
