#pragma once

#include <memory>
#include <tuple>

#include "core/container/IModuleInstaller.h"
#include "engine/json/JsonRecord.h"
#include "engine/resources/DataAsset.h"

namespace Orvanta::Modules::Base {

// The configuration asset of a module, listed in the root scope's module configuration list. It makes the
// module's installer.
class AModuleConfig : public engine::DataAsset {
  public:
    // Kept in the asset; the root scope installs every listed module whatever its value.
    bool IsEnabled = true;

    // A new installer for this module.
    virtual std::unique_ptr<IModuleInstaller> GetModuleInstaller() = 0;

    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"IsEnabled", &AModuleConfig::IsEnabled}};
    }
};

}  // namespace Orvanta::Modules::Base
