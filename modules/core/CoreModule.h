#pragma once

#include <string>

#include "core/loader/IModule.h"

namespace Modules::Core {

// The core module, by name.
class CoreModule : public Orvanta::Modules::Base::IModule {
  public:
    std::string ModuleName() const override { return "CoreModule"; }
};

}  // namespace Modules::Core
