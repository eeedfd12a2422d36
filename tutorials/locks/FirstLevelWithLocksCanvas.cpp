/*
 * Shows one of four explanation panels and plays the pop-up around it. Initialize picks the panel
 * and has to come before RunTutorialAsync, which blocks, dims, waits, hides and releases in that
 * order. Both panel loops skip panels that are not set, so a canvas may lack some.
 */
#include "tutorials/locks/FirstLevelWithLocksCanvas.h"

#include "engine/errors/Errors.h"

namespace Client::Scripts::Tutorials::LockTypes {

FirstLevelWithLocksCanvas::FirstLevelWithLocksCanvas(const Parts& parts, const Panels& panels)
    : TutorialCanvas(parts),
      _oneLockGroup(panels.oneLockGroup),
      _oneLockAndQuestionGroup(panels.oneLockAndQuestionGroup),
      _twoLockGroup(panels.twoLockGroup),
      _twoLockAndQuestionGroup(panels.twoLockAndQuestionGroup),
      _buttonContinue(panels.buttonContinue) {}

// Null for None, and also for a kind whose panel was not given or is already destroyed, so callers
// check the result.
engine::GameObject* FirstLevelWithLocksCanvas::PanelOf(LockType lockType) const {
    switch (lockType) {
        case LockType::OneLetter:
            return _oneLockGroup.Get();
        case LockType::OneLetterAndQuestion:
            return _oneLockAndQuestionGroup.Get();
        case LockType::TwoLetters:
            return _twoLockGroup.Get();
        case LockType::TwoLettersAndQuestion:
            return _twoLockAndQuestionGroup.Get();
        case LockType::None:
            break;
    }
    return nullptr;
}

// Goes over all four kinds rather than the wanted one, because the others must be switched off
// too. None matches no kind and hides every panel.
void FirstLevelWithLocksCanvas::Initialize(LockType lockType) {
    for (LockType kind : {LockType::OneLetter, LockType::OneLetterAndQuestion, LockType::TwoLetters,
                          LockType::TwoLettersAndQuestion})
        if (engine::GameObject* panel = PanelOf(kind))
            panel->SetActive(kind == lockType);
}

engine::Task<> FirstLevelWithLocksCanvas::RunTutorialAsync(engine::CancellationToken token) {
    if (!InputHandler() || !Background())
        throw engine::InvalidOperationError(
            "[FirstLevelWithLocksCanvas] The canvas has no background or input handler.");
    // Blocked before the first wait, so no tap reaches the game while it dims.
    InputHandler()->BlockInput();
    co_await Background()->ShowAsync(kDimmedAlpha, kShowDuration, token);
    // Waiting starts after the dimming, so a press during that half second does not count.
    co_await InputHandler()->WaitForClickAsync(token);
    HideAll();
    co_await Background()->HideAsync(kHideDuration, token);
    // Reached only when both fades and the click went through; a cancelled wait leaves the
    // coroutine earlier.
    InputHandler()->ReleaseInput();
}

void FirstLevelWithLocksCanvas::HideAll() {
    for (engine::GameObject* panel : {_oneLockGroup.Get(), _oneLockAndQuestionGroup.Get(),
                                      _twoLockGroup.Get(), _twoLockAndQuestionGroup.Get()})
        if (panel)
            panel->SetActive(false);
    if (_buttonContinue)
        _buttonContinue->GetGameObject().SetActive(false);
}

}  // namespace Client::Scripts::Tutorials::LockTypes
