#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/resources/DataAsset.h"
#include "engine/resources/Resources.h"

namespace Modules {

// A configuration asset that carries one settings record of a service (a JSON record of engine/json): the
// file's members overwrite the record's defaults.
template <engine::json::Record T>
class SettingsAsset : public engine::DataAsset {
  public:
    T Settings;

    // Registers the asset type typeName with the packaged resources of the current App.
    static void RegisterAssetType(std::string typeName) {
        engine::Resources::RegisterAssetType<SettingsAsset>(std::move(typeName), [](std::string_view text) {
            auto asset = std::make_shared<SettingsAsset>();
            asset->Settings = engine::json::FromJson<T>(text);
            return asset;
        });
    }
};

}  // namespace Modules
