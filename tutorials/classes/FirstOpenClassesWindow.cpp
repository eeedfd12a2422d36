/*
 * Runs the pop-up as a tutorial: readiness combines the window manager's state with the stored
 * flag, and the run waits on the pop-up's IsShown, which the button turns false.
 */
#include "tutorials/classes/FirstOpenClassesWindow.h"

#include <utility>

#include "engine/errors/Errors.h"
#include "engine/object/Object.h"
#include "engine/tasks/Await.h"
#include "engine/tween/TweenTask.h"
#include "screens/windows/KnowledgeClassesWindow.h"
#include "tutorials/classes/FirstOpenClassesWindowCanvas.h"

namespace Client::Scripts::Tutorials::Classes {

FirstOpenClassesWindow::FirstOpenClassesWindow(
    std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager,
    std::shared_ptr<Client::Tutorials::TutorialDataService> tutorialDataService)
    : _windowsManager(std::move(windowsManager)), _tutorialDataService(std::move(tutorialDataService)) {}

bool FirstOpenClassesWindow::IsReadyToRun() {
    return _windowsManager->IsOpened<Client::Windows::KnowledgeClassesWindow>() &&
           _tutorialDataService->IsNeededShowTutorialForClasses();
}

engine::Task<> FirstOpenClassesWindow::RunInternalAsync() {
    auto* opened = _windowsManager->Open<FirstOpenClassesWindowCanvas>();
    if (!opened)
        throw engine::InvalidOperationError(
            "[FirstOpenClassesWindow] The window \"FirstOpenClassesWindowCanvas\" has no template.");
    engine::Ref<FirstOpenClassesWindowCanvas> popup(opened);
    // The pop-up may be destroyed during the wait, so the predicate tests the Ref before using it,
    // and the destroy token ends the wait.
    engine::Task<> done = engine::WaitUntil([popup] { return popup && !popup->IsShown(); },
                                            popup->GetCancellationTokenOnDestroy());
    co_await done;
    // Marked before the closing animation is awaited, so a run cut off during that animation still
    // counts as seen.
    _tutorialDataService->CompletedShownTutorialClasses();
    co_await engine::tween::AwaitEnd(_windowsManager->Close(popup.Get()));
}

}  // namespace Client::Scripts::Tutorials::Classes
