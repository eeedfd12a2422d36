/*
 * Passes the core configuration to its installer, returns the Android tokens and registers the
 * asset type.
 */
#include "modules/core/CoreConfig.h"

#include "engine/resources/Resources.h"
#include "modules/core/CoreModuleInstaller.h"

namespace Modules::Core {

std::unique_ptr<Orvanta::Modules::Base::IModuleInstaller> CoreConfig::GetModuleInstaller() {
    // The installer shares ownership, so the configuration must already be held by a shared_ptr.
    return std::make_unique<CoreModuleInstaller>(std::static_pointer_cast<CoreConfig>(shared_from_this()));
}

Orvanta::Core::Tools::OrderedDictionary<std::string, std::string> CoreConfig::GetAdjustTokens() const {
    return _adjustTokensAndroid;
}

void CoreConfig::RegisterAssetType() {
    engine::Resources::RegisterAssetType<CoreConfig>("CoreConfig");
}

}  // namespace Modules::Core
