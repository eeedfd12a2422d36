#pragma once

#include <memory>
#include <string>

#include "core/container/AModuleConfig.h"
#include "core/loader/IModule.h"
#include "engine/object/Component.h"

namespace Orvanta::Cheats {

// The debug menu's module. It is built without its window: its installer registers nothing, so no builder
// runs and the menu never shows.
class CheatsModule : public Modules::Base::IModule {
  public:
    std::string ModuleName() const override { return "CheatsModule"; }
};

class CheatsModuleConfig;

class CheatsModuleInstaller : public Modules::Base::IModuleInstaller {
  public:
    explicit CheatsModuleInstaller(std::shared_ptr<CheatsModuleConfig> config) : _config(std::move(config)) {}

    // Registers nothing.
    void Install(engine::di::ContainerBuilder&) override {}

  private:
    std::shared_ptr<CheatsModuleConfig> _config;
};

// The module's configuration asset.
class CheatsModuleConfig : public Modules::Base::AModuleConfig {
  public:
    std::unique_ptr<Modules::Base::IModuleInstaller> GetModuleInstaller() override;
};

// Fits its rectangle to the screen's safe area when it is made: the anchors are the safe area's corners over
// the screen's size.
class CheatsSafeArea : public engine::Component {
  protected:
    void Awake() override;
};

}  // namespace Orvanta::Cheats
