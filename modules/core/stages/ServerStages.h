#pragma once

#include <memory>
#include <tuple>

#include "core/loader/ALoadingStage.h"
#include "data/providers/ServerDataProvider.h"
#include "modules/core/CoreConfig.h"

// The core stages of the content servers: the service with the built-in hosts at 300, the host list of an
// earlier run at 1599, once consent is settled.
namespace OrvantaModules::Loading {

// 300: registers the content service "Default Service" with the configuration's default hosts (an empty list
// stays empty), no prefix and no postfix.
class InitializeServerProviderLoadingStage : public Orvanta::Modules::Base::ALoadingStage {
  public:
    using Dependencies = std::tuple<::Modules::Core::CoreConfig>;

    explicit InitializeServerProviderLoadingStage(std::shared_ptr<::Modules::Core::CoreConfig> config);

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<::Modules::Core::CoreConfig> _config;
};

}  // namespace OrvantaModules::Loading

namespace Orvanta::Core::Loading {

// 1599: applies the host list cached by an earlier run, else the defaults, and completes; the newer list is
// fetched in the background. The token is not passed on: the list is read to its end.
class ServerDataProviderLoadingStage : public Modules::Base::ALoadingStage {
  public:
    using Dependencies = std::tuple<DataManager::Provider::ServerDataProvider>;

    explicit ServerDataProviderLoadingStage(
        std::shared_ptr<DataManager::Provider::ServerDataProvider> serverDataProvider);

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<DataManager::Provider::ServerDataProvider> _serverDataProvider;
};

}  // namespace Orvanta::Core::Loading
