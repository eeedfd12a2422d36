/*
 * Opens the lesson with the start panel and waits for its button. The objects come straight from
 * the tutorial window, not from the registry the later steps use, and Initialize must have stored
 * them before RunStepAsync.
 */
#include "tutorials/steps/TutorialFirstStep.h"

#include "tutorials/steps/TutorialStepParts.h"

namespace Client::Scripts::Data::Tutorials {

void TutorialFirstStep::Initialize() {
    Windows::TutorialWindow& window = StepParts::Window(Context().tutorialWindow);
    _tutorialWindow = &window;
    _boosterButton = window.BoosterButton();
    _startPanel = window.StartPopupCg();
    _phraseRect = window.PhraseRectTransform();
    _keyboardPanel = window.KeyboardPanel();
    if (_startPanel)
        _startPanel->SetAlpha(1);
    IsCompleted = false;
}

engine::Task<> TutorialFirstStep::RunStepAsync() {
    Windows::TutorialWindow& window = StepParts::Window(_tutorialWindow.Get());
    if (_boosterButton)
        _boosterButton->GetGameObject().SetActive(false);
    // Lifted before the background fades in, so the dimming never covers these three.
    SetBringToFront(_startPanel ? &engine::ui::RequireRectTransform(*_startPanel) : nullptr, true);
    SetBringToFront(_phraseRect.Get(), true);
    SetBringToFront(_keyboardPanel.Get(), true);
    co_await StepParts::Background(window).ShowAsync(StepParts::kFadeDuration, Context().windowCancellation);
    engine::ui::Button* start = window.StartTutorialButton();
    // Without the button the wait could never end, so the step fails here with IsCompleted still
    // false.
    if (!start)
        throw engine::InvalidOperationError("[TutorialFirstStep] The tutorial window has no start button.");
    co_await StepParts::InputHandler(window).WaitForClickAsync(*start, Context().windowCancellation);
    IsCompleted = true;
}

// Finishes at once, without a fade. The panel and the phrase are lowered; the keyboard stays
// lifted.
engine::Task<> TutorialFirstStep::CleanupAsync() {
    if (_startPanel) {
        _startPanel->GetGameObject().SetActive(false);
        SetBringToFront(&engine::ui::RequireRectTransform(*_startPanel), false);
    }
    SetBringToFront(_phraseRect.Get(), false);
    return engine::Task<>::CompletedTask();
}

}  // namespace Client::Scripts::Data::Tutorials
