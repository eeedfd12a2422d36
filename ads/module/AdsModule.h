#pragma once

#include <string>

#include "core/loader/IModule.h"

namespace Orvanta::Ads::Module {

// The ads module, by name.
class AdsModule : public Modules::Base::IModule {
  public:
    std::string ModuleName() const override { return "Ads Module"; }
};

}  // namespace Orvanta::Ads::Module
