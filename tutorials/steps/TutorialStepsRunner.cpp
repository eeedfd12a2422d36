/*
 * Plays a list of tutorial steps one after another as a single coroutine. It dereferences each
 * step unchecked, so the list must hold no null.
 */
#include "tutorials/steps/TutorialStepsRunner.h"

#include <utility>

#include "engine/tasks/Await.h"

namespace Client::Scripts::Data::Tutorials {

// The list is taken by value so that the coroutine owns it across its suspensions.
engine::Task<> RunTutorialStepsAsync(std::vector<std::shared_ptr<ATutorialStep>> steps,
                                     engine::CancellationToken token,
                                     std::function<void(int stepId)> onStepFinished) {
    for (const std::shared_ptr<ATutorialStep>& step : steps) {
        if (step->IsCompleted)
            continue;
        step->Initialize();
        engine::Task<> run = step->RunStepAsync();
        // Watching for a fault as well keeps a broken step from being waited on forever.
        co_await engine::WaitUntil([&] { return step->IsCompleted || run.IsFaulted(); }, token);
        // Completion takes precedence over a fault; without completion, GetResult rethrows the
        // run's error and neither the report nor the clean-up happens.
        if (!step->IsCompleted)
            run.GetResult();
        if (onStepFinished)
            onStepFinished(step->AnalyticsStepId());
        co_await step->CleanupAsync();
    }
}

}  // namespace Client::Scripts::Data::Tutorials
