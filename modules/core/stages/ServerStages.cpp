/*
 * Two loading stages set up the content servers: the first passes the configured default hosts to
 * the static ServerProvider and finishes without suspending, the second awaits the injected
 * ServerDataProvider. Neither keeps state beyond its injected dependency, so nothing but
 * Priority() expresses their order.
 */
#include "modules/core/stages/ServerStages.h"

#include <utility>

#include "core/loader/LoadingPriorities.h"
#include "data/providers/ServerProvider.h"

namespace OrvantaModules::Loading {

InitializeServerProviderLoadingStage::InitializeServerProviderLoadingStage(
    std::shared_ptr<::Modules::Core::CoreConfig> config)
    : _config(std::move(config)) {}

int InitializeServerProviderLoadingStage::Priority() const {
    return Orvanta::Modules::Base::LoadingPriorities::AfterDataLoaded;
}

engine::Task<> InitializeServerProviderLoadingStage::LoadAsync(engine::CancellationToken) {
    using Orvanta::Core::DataManager::Provider::ServerProvider;
    // The call is static, so the hosts are stored outside this stage and can be read back without
    // it.
    ServerProvider::InitializeDatabases(_config->ServerDefaultUrls, "", "",
                                        ServerProvider::DEFAULT_SERVICE_ID);
    // Makes the function a coroutine; nothing in it is awaited.
    co_return;
}

}  // namespace OrvantaModules::Loading

namespace Orvanta::Core::Loading {

ServerDataProviderLoadingStage::ServerDataProviderLoadingStage(
    std::shared_ptr<DataManager::Provider::ServerDataProvider> serverDataProvider)
    : _serverDataProvider(std::move(serverDataProvider)) {}

int ServerDataProviderLoadingStage::Priority() const {
    // Right before the stages that follow consent.
    return Modules::Base::LoadingPriorities::AfterGdprAccepted - 1;
}

engine::Task<> ServerDataProviderLoadingStage::LoadAsync(engine::CancellationToken) {
    co_await _serverDataProvider->InitializeAsync();
}

}  // namespace Orvanta::Core::Loading
