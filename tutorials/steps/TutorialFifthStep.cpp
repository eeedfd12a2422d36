/*
 * Leads the player through the phrase word, the last one guided. RunStepAsync brings back the hint
 * button, chooses the cell to type into, lifts the phrase, keyboard and help panel, and hands the
 * word to GuideLettersAsync, which calls back into OnGuidedKeyReleased after each key.
 * CleanupAsync lowers those three again and waits for the closing fades together.
 */
#include "tutorials/steps/TutorialFifthStep.h"

#include "engine/tasks/Await.h"
#include "gameplay/board/LevelPhraseView.h"
#include "gameplay/board/PhraseWordViewContainer.h"
#include "gameplay/board/WordLetterView.h"
#include "gameplay/board/WordView.h"
#include "tutorials/steps/TutorialStepParts.h"
#include "tutorials/views/TutorialLetterButton.h"

namespace Client::Scripts::Data::Tutorials {

namespace Parts = StepParts;
using ClientMigration::Scripts::UI::Elements::Tutorials::TutorialHelpPanel;
using ClientMigration::Scripts::UI::Elements::Tutorials::TutorialProgress;

void TutorialFifthStep::Initialize() {
    const auto* registry = Context().tutorialObjectRegistry.get();
    _phraseRect = &Parts::Require<engine::ui::RectTransform>(registry, PHRASE_ID, "TutorialFifthStep");
    _helpPanel =
        &Parts::Require<TutorialHelpPanel>(registry, GetTooltipKeysForFinalStep(), "TutorialFifthStep");
    _progressPanel = &Parts::Require<TutorialProgress>(registry, PROGRESS_ID, "TutorialFifthStep");
    _keyboardPanel = &Parts::Require<engine::ui::RectTransform>(registry, KEYBOARD_ID, "TutorialFifthStep");
    _boosterButton =
        &Parts::Require<Client::Widgets::ButtonWithBadge>(registry, HINT_ID, "TutorialFifthStep");
    IsCompleted = false;
    // The data service's word number is one below AnalyticsStepId: 4 for step 5, as the clue words
    // use 1 and 2 for steps 2 and 3.
    _words = Context().tutorialDataService ? Context().tutorialDataService->GetCorrectWordForStep(4) : "";
    if (engine::ui::Text* text = _helpPanel->HelpText())
        text->SetText(Parts::FormatHelp("tutorial_5", Parts::Highlighted(_words)));
}

// With the first word complete and two of the second word's cells filled, the second word's third
// cell is selected. A word not marked complete but without an open cell is passed over, and if no
// cell is open the selection stays as it was.
void TutorialFifthStep::PutCaretOnPhrase() {
    Windows::TutorialWindow& window = Parts::Window(Context().tutorialWindow);
    for (Board::PhraseWordViewContainer* container : window.Phrase().AllWordsViewContainers()) {
        Board::WordView& word = container->GetWordView();
        if (word.Completed())
            continue;
        for (Board::WordLetterView* cell : container->AnswerLetterViews())
            if (!cell->IsComplete()) {
                // The cell's own index in the word is passed, not its place in the list being
                // walked; the return then leaves both loops, so just one cell is selected.
                word.SelectLetter(cell->IndexInWord());
                return;
            }
    }
}

engine::Task<> TutorialFifthStep::RunStepAsync() {
    Windows::TutorialWindow& window = Parts::Window(Context().tutorialWindow);
    const engine::CancellationToken token = Context().windowCancellation;
    Parts::HintShadow(window).SetVisible(true, true, Parts::kHighlightDuration);
    // TutorialFirstStep switched this button off.
    _boosterButton->GetGameObject().SetActive(true);
    co_await _progressPanel->SetProgressAsync(4, token);
    PutCaretOnPhrase();
    _helpPanel->SetActive(true);
    // Lets one frame pass between activating the help panel and lifting it.
    co_await engine::NextFrame(token);
    SetBringToFront(_phraseRect.Get(), true);
    SetBringToFront(_keyboardPanel.Get(), true);
    SetBringToFront(_helpPanel->RectTransform(), true);
    _progressPanel->ShowFast();
    _progressPanel->SetColorWhile(false);
    // Switches the keyboard and the caret off and on once the lifting is done, so both are
    // activated anew in their lifted state and end up active.
    for (engine::GameObject* object :
         {&_keyboardPanel->GetGameObject(), &window.GetCaret().GetGameObject()}) {
        object->SetActive(false);
        object->SetActive(true);
    }
    co_await GuideLettersAsync(_words);
    IsCompleted = true;
}

// Called once the wait for this key is over, so dropping its listeners cannot lose the release
// that GuideLettersAsync was waiting for.
void TutorialFifthStep::OnGuidedKeyReleased(UI::Tutorial::TutorialLetterButton& key) {
    key.RemoveListeners();
}

engine::Task<> TutorialFifthStep::CleanupAsync() {
    Windows::TutorialWindow& window = Parts::Window(Context().tutorialWindow);
    const engine::CancellationToken token = Context().windowCancellation;
    // The panels are checked here, though not in RunStepAsync, because they may have gone since
    // the step began.
    if (_helpPanel)
        _helpPanel->SetActive(false);
    SetBringToFront(_phraseRect.Get(), false);
    SetBringToFront(_keyboardPanel.Get(), false);
    SetBringToFront(_helpPanel ? _helpPanel->RectTransform() : nullptr, false);
    // Holds two to four tasks: the background and the finger are always added, the progress bar
    // and the help panel only if they still exist.
    std::vector<engine::Task<>> fades;
    if (_progressPanel)
        fades.push_back(_progressPanel->SetCompletedProgress(token));
    fades.push_back(Parts::Background(window).HideAsync(Parts::kFadeDuration, token));
    fades.push_back(HideFinger());
    if (_helpPanel)
        fades.push_back(_helpPanel->HideAsync(Parts::kFadeDuration, token));
    // Not among the awaited fades, so the step's end does not depend on it.
    Parts::HintShadow(window).SetVisible(false, true, Parts::kHighlightDuration);
    if (_boosterButton)
        _boosterButton->GetGameObject().SetActive(true);
    // Ends with the slowest fade.
    co_await engine::WhenAll(std::move(fades));
}

}  // namespace Client::Scripts::Data::Tutorials
