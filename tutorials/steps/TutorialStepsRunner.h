#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "tutorials/steps/ATutorialStep.h"

namespace Client::Scripts::Data::Tutorials {

// Runs the steps in order: a step already completed is skipped; otherwise it is initialised, its run started,
// and the runner waits, checking once per frame, until the step reports completed; then the step's id is
// reported finished and its clean-up awaited. The token's cancellation ends the run as cancelled; a step
// whose run fails before it completes ends the run with that failure.
engine::Task<> RunTutorialStepsAsync(std::vector<std::shared_ptr<ATutorialStep>> steps,
                                     engine::CancellationToken token,
                                     std::function<void(int stepId)> onStepFinished);

}  // namespace Client::Scripts::Data::Tutorials
