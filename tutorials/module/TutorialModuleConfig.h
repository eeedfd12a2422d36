#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "core/container/AModuleConfig.h"
#include "engine/di/ContainerBuilder.h"

namespace Orvanta::Tutorials {

// The tutorial module's configuration asset "TutorialModuleConfig": the sorting order spawned canvases are
// drawn with, and the canvas templates by name (the template's resource path).
//
//     {"$type": "TutorialModuleConfig", "DefaultTutorialCanvasSortOrder": 1000,
//      "Canvases": {"first_level": "tutorials/FirstLevelCanvas"}}
class TutorialModuleConfig : public Modules::Base::AModuleConfig {
  public:
    int DefaultTutorialCanvasSortOrder = 1000;
    std::map<std::string, std::string> Canvases;

    // A new TutorialModuleInstaller holding this configuration.
    std::unique_ptr<Modules::Base::IModuleInstaller> GetModuleInstaller() override;

    static constexpr auto JsonFields() {
        using engine::json::Field;
        return std::tuple_cat(AModuleConfig::JsonFields(),
                              std::tuple{Field{"DefaultTutorialCanvasSortOrder",
                                               &TutorialModuleConfig::DefaultTutorialCanvasSortOrder},
                                         Field{"Canvases", &TutorialModuleConfig::Canvases}});
    }
    // Registers the asset type "TutorialModuleConfig" with the packaged resources of the current App.
    static void RegisterAssetType();
};

// Registers the configuration, the module, its manager, the canvas manager and the object registry, each one
// instance for the run.
class TutorialModuleInstaller : public Modules::Base::IModuleInstaller {
  public:
    explicit TutorialModuleInstaller(std::shared_ptr<TutorialModuleConfig> config)
        : _config(std::move(config)) {}

    void Install(engine::di::ContainerBuilder& builder) override;

  private:
    std::shared_ptr<TutorialModuleConfig> _config;
};

}  // namespace Orvanta::Tutorials
