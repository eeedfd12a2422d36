#pragma once

#include <memory>

#include "core/container/AModuleConfig.h"

namespace Orvanta::Ads::Module {

// The ads module's configuration asset "AdsModuleConfig": its installer registers the stage that hands the
// ads remote defaults to the remote configuration.
class AdsModuleConfig : public Modules::Base::AModuleConfig {
  public:
    std::unique_ptr<Modules::Base::IModuleInstaller> GetModuleInstaller() override;
    static void RegisterAssetType();
};

}  // namespace Orvanta::Ads::Module
