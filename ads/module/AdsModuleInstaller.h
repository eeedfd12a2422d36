/*
 * Declares the installer that puts the ads module's configuration and loading stage into the
 * container.
 */
#pragma once

#include <memory>

#include "ads/module/AdsModuleConfig.h"
#include "core/container/IModuleInstaller.h"

namespace Orvanta::Ads::Module {

// Registers the configuration and InitializeAdsRemoteConfigLoadingStage.
class AdsModuleInstaller : public Modules::Base::IModuleInstaller {
  public:
    explicit AdsModuleInstaller(std::shared_ptr<AdsModuleConfig> config) : _config(std::move(config)) {}
    void Install(engine::di::ContainerBuilder& builder) override;

  private:
    // Shared ownership keeps the configuration alive for as long as the installer exists.
    std::shared_ptr<AdsModuleConfig> _config;
};

}  // namespace Orvanta::Ads::Module
