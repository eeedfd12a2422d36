/*
 * Plays the guided tutorial level on top of the common word gameplay. A load points the base class
 * at the saved level record, builds the lesson's steps from it and starts them without waiting, so
 * the lesson and the player's input go on side by side. Input arrives through the listeners set up
 * here, which lead from the keyboard and the window to letters, words, the hint and the win. The
 * hint and the win change the progress and save it, and the lesson is cancelled when the window's
 * canvas is destroyed.
 */
#include "tutorials/gameplay/TutorialGameplay.h"

#include <functional>

#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/text/Utf.h"
#include "gameplay/modes/ModesResolve.h"
#include "keyboard/view/KeyboardView.h"
#include "model/progress/ThemeLevelProgress.h"
#include "tutorials/steps/TutorialStepKind.h"
#include "tutorials/steps/TutorialStepsRunner.h"
#include "tutorials/views/TutorialBackgroundWithVoid.h"

namespace Client::GameLifecycle::Tutorials {

namespace {
using Orvanta::Tutorials::UI::CanvasElements::TutorialFinger;
using Scripts::Data::Tutorials::TutorialStepContext;
using Scripts::Data::Tutorials::TutorialStepKind;
}  // namespace

// The members taken with ResolveOptional may stay null, so their uses below are guarded: without a
// factory there are no steps, and without a reload service the finger events are not wired.
void TutorialGameplay::InjectFrom(engine::di::IObjectResolver& resolver) {
    ACommonGameplay::InjectFrom(resolver);
    _progress = resolver.Resolve<Data::IProgressDataService>();
    _tutorialData = resolver.Resolve<Client::Tutorials::TutorialDataService>();
    _registry = resolver.Resolve<Orvanta::Tutorials::TutorialObjectRegistry>();
    _stepFactory = Modes::ResolveOptional<Scripts::Data::Tutorials::ITutorialStepFactory>(resolver);
    _onboarding = Modes::ResolveOptional<ITutorialOnboarding>(resolver);
    _reload = Modes::ResolveOptional<Services::Reload::AppReloadService>(resolver);
}

Data::ICommonGameWindow* TutorialGameplay::GetGameWindow() {
    return WindowsManager->GetWindow<Windows::TutorialWindow>();
}

// Null while there is no window as well as when it is of another type, so callers must test the
// result.
Windows::TutorialWindow* TutorialGameplay::TutorialWindow() const {
    return Window() ? dynamic_cast<Windows::TutorialWindow*>(&Window()->Window()) : nullptr;
}

void TutorialGameplay::OnLoaded() {
    // The record is set before the base class loads, because LevelProgressData hands out this
    // pointer. The steps are built after that load, as they need the window and the letter
    // mapping.
    SetLevelProgressData(&_progress->CurrentLevelProgressData());
    ACommonGameplay::OnLoaded();
    // The lesson offers no free-hint gift.
    Window()->SetFreeHintBadgeActive(false);
    BuildSteps();
    RunStepsAsync().Forget();
}

// --- The lesson ---

void TutorialGameplay::BuildSteps() {
    // Steps of an earlier load are dropped first, so an early return leaves the list empty and
    // RunStepsAsync then does nothing.
    _tutorialSteps.clear();
    Windows::TutorialWindow* window = TutorialWindow();
    if (!_stepFactory || !window || !_record)
        return;
    TutorialStepContext context;
    context.tutorialWindow = window;
    context.tutorialObjectRegistry = _registry;
    context.keyboardView = window->KeyboardView();
    context.themeLevelProgressData = _record;
    context.lettersMapping = &LettersMapping();
    context.windowCancellation = window->Canvas().GetCancellationTokenOnDestroy();
    // The words already solved in the saved record are counted, so that the choice of steps can
    // fit a lesson resumed part-way.
    const int completed = Scripts::Data::Tutorials::CountCompletedTutorialWords(_tutorialData->GetAllWords(),
                                                                                *_record, LettersMapping());
    for (TutorialStepKind kind : Scripts::Data::Tutorials::TutorialStepsFor(*_record, completed)) {
        // The opening step works without the tutorial data.
        context.tutorialDataService = kind == TutorialStepKind::First ? nullptr : _tutorialData;
        // A kind for which the factory returns no step is left out; the others keep their order.
        if (auto step = _stepFactory->Create(kind, context))
            _tutorialSteps.push_back(std::move(step));
    }
}

engine::Task<> TutorialGameplay::RunStepsAsync() {
    Windows::TutorialWindow* window = TutorialWindow();
    if (_tutorialSteps.empty() || !window)
        co_return;
    if (auto* background =
            dynamic_cast<Scripts::Tutorials::TutorialBackgroundWithVoid*>(window->BackgroundWithVoid()))
        background->GetGameObject().SetActive(true);
    // Held weakly, so a lesson still running does not keep the analytics service alive; once it is
    // gone, finished steps are simply not reported.
    std::weak_ptr<ITutorialOnboarding> onboarding = _onboarding;
    std::function<void(int)> onStepFinished = [onboarding](int stepId) {
        if (auto analytics = onboarding.lock())
            analytics->SendOnboardingTutorialStepFinished(stepId);
    };
    // Made before the wait: the compiler mishandles temporaries of an awaited call inside a try block.
    engine::Task<> run = Scripts::Data::Tutorials::RunTutorialStepsAsync(
        _tutorialSteps, window->Canvas().GetCancellationTokenOnDestroy(), std::move(onStepFinished));
    // The caller forgets this task, so errors are dealt with here: a failing step is logged and
    // ends the lesson, not the level.
    try {
        co_await run;
    } catch (const engine::OperationCanceledException&) {
        // The window went: the lesson ends with it.
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[TutorialGameplay] A tutorial step failed: ") + error.what());
    }
}

// --- Wiring ---

TutorialFinger* TutorialGameplay::Finger() const {
    Windows::TutorialWindow* window = TutorialWindow();
    return window ? dynamic_cast<TutorialFinger*>(window->Finger()) : nullptr;
}

// The flag is raised only when a visible finger was hidden. One already at alpha 0 is left alone,
// so that it does not appear after the new session.
void TutorialGameplay::HideFingerBeforeNewSession() {
    TutorialFinger* finger = Finger();
    if (!finger || finger->Alpha() == 0)
        return;
    finger->HideFast();
    _hasHideFinger = true;
}

void TutorialGameplay::ShowFingerAfterNewSession() {
    if (!_hasHideFinger)
        return;
    // Cleared before the finger is looked up, so one hide leads to at most one show, even if the
    // window has no finger by then.
    _hasHideFinger = false;
    if (TutorialFinger* finger = Finger())
        finger->ShowFast();
}

// Replaces the common wiring: no held keys, backspace, tap or word sounds, fonts, clue-row notifications,
// settings or badges. Every handler goes with RemoveListener, the reload's included.
void TutorialGameplay::AddListeners() {
    // Removing first keeps a second call from registering the handlers twice, which would handle
    // each key press twice.
    RemoveListener();
    if (_reload) {
        Listen(_reload->OnTutorialReloadBeforeNewSession(), [this] { HideFingerBeforeNewSession(); });
        Listen(_reload->OnTutorialReloadAfterNewSession(), [this] { ShowFingerAfterNewSession(); });
    }
    auto windowAlive = WindowAlive();
    if (auto* keyboard = Window()->KeyboardView()) {
        // The keyboard gets its own alive check, apart from the window's, because it is the object
        // that sends these two events.
        engine::Ref<ClientMigration::Scripts::UI::Elements::Keyboard::KeyboardView> keyboardRef(keyboard);
        auto keyboardAlive = [keyboardRef] { return static_cast<bool>(keyboardRef); };
        Listen(
            keyboard->OnButtonUp(), [this](char16_t symbol) { SetLetterSymbol(engine::ToUtf8(symbol)); },
            keyboardAlive);
        Listen(
            keyboard->OnClick(), [this] { PlaySound("click", true); }, keyboardAlive);
    }
    Listen(
        Window()->OnWordFilled(),
        [this](Board::IWordContainer* word, Board::IWordsContainer* words) { WordFilled(word, words); },
        windowAlive);
    Listen(
        Window()->OnLetterSelected(), [this](Board::WordLetterView* cell) { SetIndex(cell); }, windowAlive);
    Listen(
        Window()->OnWordSelected(), [this](Board::IWordContainer* word) { SetWord(word); }, windowAlive);
    Listen(WordsValidator().OnAllWordsValidated(), [this] { OnWin(); });
    if (auto* hint = Window()->HintButton())
        Listen(
            hint->OnClick(), [this] { SpendHint(); }, windowAlive);
}

// A fixed text, since this hint draws on no currency whose balance could be shown.
void TutorialGameplay::InitCurrencyValuesForBadge() {
    Window()->SetHintBadgeText("1");
}

// Free: the letter under the caret is revealed in every cell of its number, with no currency, ad,
// animation or pulse.
void TutorialGameplay::SpendHint() {
    PlaySound("hint", false);
    const int32_t number = CurrentLetterIndex();
    const char16_t letter = LettersMapping().GetKeyByValue(number);
    // A number without a letter ends the hint here: the sound has played, but no goal is counted
    // and nothing is saved.
    if (letter == Gameplay::LettersMapping::EMPTY_SYMBOL)
        return;
    if (DailyGoals)
        DailyGoals->CallOnUseHint();
    // The caret moves on only when SetLetterSymbol returns true and a word is selected.
    if (Window()->SetLetterSymbol(number, engine::ToUtf8(letter)) && CurrentWord())
        CurrentWord()->MoveToNextLetter();
    if (Windows::TutorialWindow* window = TutorialWindow())
        if (auto* hint = window->BoosterButton())
            hint->DisableBadge();
    Window()->SetLetterViewsComplete(number);
    CheckLocksIfRequired();
    // The record takes the letter before SaveAll, so that the revealed number is part of what is
    // saved.
    if (_record)
        ProgressFiller().CollectCompletedLetter(*_record, number);
    SaveAll();
}

// The tutorial is done (which counts a completed level), the main totals grow, and the current level
// starts empty.
void TutorialGameplay::CompleteLevelAndSave() {
    // The save comes last, so that the raised totals and the emptied level record are stored
    // together. A level of four words adds 1 to the completed levels and 4 to the completed words.
    _tutorialData->SetCompletedTutorial(true);
    auto& progress = _progress->ProgressData();
    progress.set_totalcompletedthemeslevels(progress.totalcompletedthemeslevels() + 1);
    progress.set_totalcompletedthemeswords(progress.totalcompletedthemeswords() + CountOfWordsInLevel());
    *progress.mutable_currentlevelprogress() = ThemeLevelProgressData();
    _progress->SaveProgress();
}

}  // namespace Client::GameLifecycle::Tutorials
