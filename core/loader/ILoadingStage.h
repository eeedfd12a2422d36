#pragma once

#include <string>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Orvanta::Modules::Base {

// One step of the start-up. The loader runs every registered stage once, in ascending priority, each one
// after the previous one's task has completed and a frame has passed.
class ILoadingStage {
  public:
    virtual ~ILoadingStage() = default;

    // The display name of the stage.
    virtual std::string StageName() const = 0;
    // The place in the start-up order; lower runs first.
    virtual int Priority() const = 0;
    // The stage's work; the stage is finished when the task completes. A fault or cancellation ends the whole
    // start-up.
    virtual engine::Task<> LoadAsync(engine::CancellationToken token) = 0;
};

}  // namespace Orvanta::Modules::Base
