#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/container/AModuleConfig.h"
#include "engine/resources/DataAsset.h"

namespace Orvanta::Modules {

// The list of module configurations the root scope installs, in installation order. As a data asset it names
// each configuration by its resource path:
//
//     {"$type": "ModuleConfigContainer", "ModuleConfigs": ["CoreConfig", "ads/AdsConfig"]}
class ModuleConfigContainer : public engine::DataAsset {
  public:
    std::vector<std::shared_ptr<Base::AModuleConfig>> ModuleConfigs;

    // Reads the asset's text, loading every configuration it names from the packaged resources. Throws
    // engine::ResourceError for a name with no module configuration, engine::json::JsonError for malformed
    // text.
    static std::shared_ptr<ModuleConfigContainer> Load(std::string_view text);
    // Registers the asset type "ModuleConfigContainer" with the packaged resources of the current App.
    static void RegisterAssetType();
};

}  // namespace Orvanta::Modules
