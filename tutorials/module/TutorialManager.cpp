/*
 * Picks the first ready tutorial, runs it in the background and keeps others out until it ends.
 * The running flag is set in Run and cleared on one of two paths: by the Finished handler after a
 * good run, or by Run itself after a failure or cancellation.
 */
#include "tutorials/module/TutorialManager.h"

#include <exception>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/di/TypeName.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"

namespace Orvanta::Tutorials {

TutorialManager::TutorialManager(std::vector<std::shared_ptr<ITutorial>> tutorials)
    : _tutorials(std::move(tutorials)) {}

void TutorialManager::CheckAndRun() {
    if (_isAnyTutorialRunning)
        return;
    for (const std::shared_ptr<ITutorial>& tutorial : _tutorials)
        if (tutorial->IsReadyToRun()) {
            Run(tutorial).Forget();
            return;
        }
}

// Takes the pointer by value, so the coroutine holds the tutorial for as long as it runs.
engine::Task<> TutorialManager::Run(std::shared_ptr<ITutorial> tutorial) {
    _isAnyTutorialRunning = true;
    tutorial->Finished().Add(this, &TutorialManager::OnTutorialFinished);
    std::exception_ptr failure;
    bool cancelled = false;
    try {
        co_await tutorial->RunAsync();
        // The flag is left to OnTutorialFinished, so every ITutorial must raise Finished on
        // success, as ATutorial does before its task ends.
        co_return;
    } catch (const engine::OperationCanceledException&) {
        cancelled = true;
    } catch (...) {
        failure = std::current_exception();
    }
    // A failed or cancelled run raised no Finished: the manager is freed here.
    tutorial->Finished().Remove(this, &TutorialManager::OnTutorialFinished);
    _isAnyTutorialRunning = false;
    const std::string context =
        "[TutorialManager] The tutorial " + engine::di::Demangle(typeid(*tutorial).name());
    if (cancelled)
        engine::Log::Warning(context + " was cancelled.");
    else
        engine::Log::Exception(failure, context + " failed: ");
}

void TutorialManager::OnTutorialFinished(ITutorial& tutorial) {
    // Run subscribes anew each time, so a handler left here would pile up.
    tutorial.Finished().Remove(this, &TutorialManager::OnTutorialFinished);
    _isAnyTutorialRunning = false;
}

}  // namespace Orvanta::Tutorials
