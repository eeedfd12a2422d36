/*
 * Runs the two clue-word steps on one shared base. Initialize fetches the panels and fixes the
 * word and its help text; each RunStepAsync then sets the progress, lifts the panels, guides the
 * letters and marks the step complete. Clean-up hides the help panel and the finger but leaves the
 * keyboard and progress bar lifted.
 */
#include "tutorials/steps/TutorialClueWordSteps.h"

#include "core/tools/StringExtensions.h"
#include "engine/tasks/Await.h"
#include "tutorials/steps/TutorialStepParts.h"

namespace Client::Scripts::Data::Tutorials {

namespace Parts = StepParts;
using ClientMigration::Scripts::UI::Elements::Tutorials::TutorialHelpPanel;
using ClientMigration::Scripts::UI::Elements::Tutorials::TutorialProgress;

// Has to come before RunStepAsync, which uses the help panel and progress bar without checking
// them.
void TutorialClueWordStep::Initialize() {
    const auto* registry = Context().tutorialObjectRegistry.get();
    const char* step = WordStep() == 1 ? "TutorialSecondStep" : "TutorialThirdStep";
    _keyboardPanel = &Parts::Require<engine::ui::RectTransform>(registry, KEYBOARD_ID, step);
    _helpPanel = &Parts::Require<TutorialHelpPanel>(registry, GetTooltipKeyForLetterInput(), step);
    _progressPanel = &Parts::Require<TutorialProgress>(registry, PROGRESS_ID, step);
    IsCompleted = false;
    _words =
        Context().tutorialDataService ? Context().tutorialDataService->GetCorrectWordForStep(WordStep()) : "";
    // HelpText reads _words, so the word has to be set first.
    if (engine::ui::Text* text = _helpPanel->HelpText())
        text->SetText(HelpText());
}

// A panel that has gone is passed on as null, which SetBringToFront ignores.
void TutorialClueWordStep::Highlight() {
    Parts::Background(Parts::Window(Context().tutorialWindow))
        .SetEnableVoid(true, true, Parts::kHighlightDuration);
    SetBringToFront(_keyboardPanel.Get(), true);
    SetBringToFront(_helpPanel ? _helpPanel->RectTransform() : nullptr, true);
    SetBringToFront(_progressPanel ? &engine::ui::RequireRectTransform(*_progressPanel) : nullptr, true);
}

// Ends with the keyboard active whatever its state before. Both steps call it after Highlight, so
// the keyboard is already lifted when it is activated again.
void TutorialClueWordStep::RestartKeyboard() {
    if (!_keyboardPanel)
        return;
    _keyboardPanel->GetGameObject().SetActive(false);
    _keyboardPanel->GetGameObject().SetActive(true);
}

engine::Task<> TutorialClueWordStep::CleanupAsync() {
    if (!_helpPanel)
        co_return;
    SetBringToFront(_helpPanel->RectTransform(), false);
    // The finger and the panel fade together; the pause below starts only when both are done, and
    // so separates this step from the next.
    co_await engine::WhenAll(HideFinger(),
                             _helpPanel->HideAsync(Parts::kFadeDuration, Context().windowCancellation));
    co_await engine::DelaySeconds(Parts::kPauseAfterCleanup, engine::DelayType::DeltaTime,
                                  Context().windowCancellation);
}

std::string TutorialSecondStep::HelpText() const {
    return Orvanta::Core::Tools::Extensions::Translate("tutorial_2") + " " + Parts::Highlighted(_words);
}

engine::Task<> TutorialSecondStep::RunStepAsync() {
    co_await _progressPanel->SetProgressAsync(1, Context().windowCancellation);
    Highlight();
    _progressPanel->SetColorWhile(true);
    RestartKeyboard();
    co_await engine::WhenAll(_progressPanel->ShowAsync(Context().windowCancellation),
                             _helpPanel->ShowAsync(Parts::kFadeDuration, Context().windowCancellation));
    co_await GuideLettersAsync(_words);
    // Reached only when all letters have been dealt with; a cancelled wait leaves the flag false.
    IsCompleted = true;
}

// With the translation "Now type {0}" and the word "sand" the panel reads "Now type SAND", the
// word in the highlight colour.
std::string TutorialThirdStep::HelpText() const {
    return Parts::FormatHelp("tutorial_3", Parts::Highlighted(_words));
}

engine::Task<> TutorialThirdStep::RunStepAsync() {
    co_await _progressPanel->SetProgressAsync(2, Context().windowCancellation);
    Highlight();
    RestartKeyboard();
    _progressPanel->SetColorWhile(true);
    // Not awaited, unlike the second step's ShowAsync, so only the help panel's fade holds back
    // the first guided letter.
    _progressPanel->ShowFast();
    co_await _helpPanel->ShowAsync(Parts::kFadeDuration, Context().windowCancellation);
    co_await GuideLettersAsync(_words);
    IsCompleted = true;
}

}  // namespace Client::Scripts::Data::Tutorials
