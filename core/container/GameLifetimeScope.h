#pragma once

#include <memory>
#include <vector>

#include "core/container/IModuleInstaller.h"
#include "core/container/ModuleConfigContainer.h"
#include "engine/di/LifetimeScope.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Orvanta::Core::Container {

// The root scope of the program, made by the staged loader from a template and kept for the whole run. It
// knows no service itself: when the copy wakes it asks every module configuration of its list for an
// installer, the loader then lets the installers load their resources and builds the scope, and building
// lets each installer register its module's services. The game's own root scope derives from this one and
// registers its services after the modules'.
class GameLifetimeScope : public engine::di::LifetimeScope {
  public:
    GameLifetimeScope() = default;
    explicit GameLifetimeScope(std::shared_ptr<Modules::ModuleConfigContainer> moduleConfigContainer);
    // A copy has the template's configuration list and no installers yet.
    GameLifetimeScope(const GameLifetimeScope& other);

    // Each installer's resources, one installer after another; a fault of one ends the task with that fault
    // and the others do not load.
    virtual engine::Task<> LoadResourcesAsync(engine::CancellationToken token);

  protected:
    // Collects one installer per module configuration, in list order, and keeps the scope across scene loads.
    void Awake() override;
    // The base's configuration, then every installer's registrations.
    void Configure(engine::di::ContainerBuilder& builder) override;

  private:
    void RegisterModules(engine::di::ContainerBuilder& builder);

    std::shared_ptr<Modules::ModuleConfigContainer> _moduleConfigContainer;
    std::vector<std::unique_ptr<Modules::Base::IModuleInstaller>> _installers;
};

}  // namespace Orvanta::Core::Container
