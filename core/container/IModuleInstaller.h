#pragma once

#include "engine/di/ContainerBuilder.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Orvanta::Modules::Base {

// Registers one module's services in the root container. The root scope first lets every installer load what
// it needs, one after another, then lets each install.
class IModuleInstaller {
  public:
    virtual ~IModuleInstaller() = default;

    virtual void Install(engine::di::ContainerBuilder& builder) = 0;
    // Loads what Install will need; nothing by default.
    virtual engine::Task<> LoadResourcesAsync(engine::CancellationToken token) {
        return engine::Task<>::CompletedTask();
    }
};

}  // namespace Orvanta::Modules::Base
