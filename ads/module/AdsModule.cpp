/*
 * Wires the ads module into the application: the configuration creates an installer that holds it,
 * the installer registers that configuration and a loading stage, and the stage hands over the
 * remote defaults.
 */
#include "ads/AdsRemoteInfo.h"
#include "ads/module/AdsModuleInstaller.h"
#include "ads/module/InitializeAdsRemoteConfigLoadingStage.h"
#include "core/container/ContainerExtensions.h"
#include "engine/resources/Resources.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Orvanta::Ads {

// The configuration must already be owned by a shared_ptr, or shared_from_this throws. The cast
// brings the base pointer back to the concrete type the installer takes.
std::unique_ptr<Modules::Base::IModuleInstaller> Module::AdsModuleConfig::GetModuleInstaller() {
    return std::make_unique<AdsModuleInstaller>(
        std::static_pointer_cast<AdsModuleConfig>(shared_from_this()));
}

void Module::AdsModuleConfig::RegisterAssetType() {
    engine::Resources::RegisterAssetType<AdsModuleConfig>("AdsModuleConfig");
}

void Module::AdsModuleInstaller::Install(engine::di::ContainerBuilder& builder) {
    builder.RegisterInstance(_config).AsSelf();
    Core::Tools::Extensions::RegisterSingleton<Loading::InitializeAdsRemoteConfigLoadingStage>(builder);
}

// Completes without awaiting anything, so the cancellation token is not consulted.
engine::Task<> Loading::InitializeAdsRemoteConfigLoadingStage::LoadAsync(engine::CancellationToken) {
    RemoteConfig::RemoteConfigManager::RegisterValues(AdsRemoteInfo::Defaults());
    co_return;
}

}  // namespace Orvanta::Ads
