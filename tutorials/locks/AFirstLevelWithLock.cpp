/*
 * Carries one lock explanation from the readiness check to the saved mark. The kind given by the
 * derived class decides whether the run is due, which panel the pop-up shows and what is marked at
 * the end. The mark comes last, so a run that fails or is cancelled leaves the kind due.
 */
#include "tutorials/locks/AFirstLevelWithLock.h"

#include <string>
#include <utility>

#include "engine/errors/Errors.h"
#include "engine/object/Object.h"
#include "screens/windows/GameWindow.h"
#include "tutorials/locks/FirstLevelWithLocksCanvas.h"

namespace Client::Scripts::Tutorials::LockTypes::Default {

AFirstLevelWithLock::AFirstLevelWithLock(
    std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager,
    std::shared_ptr<Orvanta::Tutorials::TutorialCanvasManager> canvasManager,
    std::shared_ptr<Client::Tutorials::TutorialDataService> tutorialService)
    : _windowsManager(std::move(windowsManager)),
      _canvasManager(std::move(canvasManager)),
      _tutorialService(std::move(tutorialService)) {}

bool AFirstLevelWithLock::IsReadyToRun() {
    return _windowsManager->IsOpened<Windows::GameWindow>() &&
           _tutorialService->IsTutorialLocksGameplay(GetLockType());
}

void AFirstLevelWithLock::CompletedTutorial() {
    _tutorialService->CompletedShownTutorialLock(GetLockType());
}

engine::Task<> AFirstLevelWithLock::RunInternalAsync() {
    auto* spawned = _canvasManager->Spawn<FirstLevelWithLocksCanvas>(kTutorialKey);
    if (!spawned)
        throw engine::InvalidOperationError(std::string("[AFirstLevelWithLock] No lock pop-up canvas \"") +
                                            kTutorialKey + "\" is configured.");
    // Held by a reference that notices destruction, because the canvas can go away during the wait
    // below; the check before Destroy relies on it.
    engine::Ref<FirstLevelWithLocksCanvas> canvas(spawned);
    canvas->Initialize(GetLockType());
    // The token belongs to the canvas itself, so destroying the pop-up ends this wait instead of
    // leaving the run hanging.
    co_await canvas->RunTutorialAsync(canvas->GetCancellationTokenOnDestroy());
    if (canvas)
        _canvasManager->Destroy(*canvas);
    CompletedTutorial();
}

}  // namespace Client::Scripts::Tutorials::LockTypes::Default
