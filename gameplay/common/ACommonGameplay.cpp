/*
 * Turns screen, keyboard and hint events of one word level into board changes, record updates,
 * sounds and analytics. Init prepares the rules objects and must run before OnLoaded, which
 * restores the board, wires the handlers and places the caret. From then on input arrives through
 * the handlers: selection events set the current word and cell number, and typing, deleting and
 * hints act on that selection. A cell number stands for a letter through _lettersMapping, so one
 * change can touch cells in several words. Validated words lead to OnWin, which lets go of the
 * record so that steps still running on the call stack find null there.
 */
#include "gameplay/common/ACommonGameplay.h"

#include <utility>

#include "engine/text/Utf.h"
#include "gameplay/common/WordGameplayContexts.h"
#include "keyboard/data/KeyboardData.h"
#include "model/progress/ThemeLevelProgress.h"
#include "ui/localization/AppLocalization.h"

namespace Client::GameLifecycle {

namespace {

// The last registration wins when there are several; with none the result is null, so code that
// uses such a service tests the pointer first.
template <class T>
std::shared_ptr<T> Optional(engine::di::IObjectResolver& resolver) {
    auto all = resolver.ResolveAll<T>();
    return all.empty() ? nullptr : all.back();
}

using ClientMigration::Scripts::KeyboardData;
using ClientMigration::Scripts::UI::Elements::Keyboard::KeyboardTooltipData;
using Orvanta::Ads::RewardResult;
using Orvanta::Localizations::AppLocalization;
using Orvanta::UI::VibrationType;
using Orvanta::UI::WindowLayersEnum;
using Scripts::Services::NoInternetPlace;

// The first two name ad placements; LEVEL_PLACEMENT is passed to the hint currency instead, both
// when a hint is added and when one is used.
constexpr const char* HINT_PLACEMENT = "hint";
constexpr const char* EXIT_PLACEMENT = "exit_game";
constexpr const char* LEVEL_PLACEMENT = "level";

// The start arguments of a theme or daily level; empty ones for any other context.
Data::StartArgs GetStartArgs(const Orvanta::Core::GameLifecycle::Gameplay::IGameplayContext& context) {
    if (const auto* main = dynamic_cast<const Data::MainGameplayContext*>(&context))
        return main->StartArgs;
    if (const auto* daily = dynamic_cast<const Data::DailyGameplayContext*>(&context))
        return daily->StartArgs;
    return {};
}

}  // namespace

void ACommonGameplay::InjectFrom(engine::di::IObjectResolver& resolver) {
    // HintCurrency, SettingsService, ProgressSaver and AlertPopups are used below without a null
    // test, so they have to come from Resolve. The services taken through Optional are tested at
    // each use.
    AGameplay::InjectFrom(resolver);
    InputHandler = resolver.Resolve<ClientMigration::Scripts::InputHandler>();
    AudioManager = resolver.Resolve<Orvanta::Core::Audio::AudioManager>();
    HintCurrency = resolver.Resolve<::Client::Currencies::DefaultHintCurrencyManager>();
    SettingsService = resolver.Resolve<Scripts::Game::ISettingsService>();
    ProgressSaver = resolver.Resolve<Data::IProgressSaver>();
    UserData = resolver.Resolve<Data::IGameplayUserData>();
    AlertPopups = resolver.Resolve<Scripts::Services::IAlertPopups>();
    FreeHints = Optional<Data::IFreeHintRewards>(resolver);
    WordAnalytics = Optional<Data::IWordProgressionAnalytics>(resolver);
    OnboardingAnalytics = Optional<Data::IOnboardingGameAnalytics>(resolver);
    HintNotificationHelper = Optional<Scripts::Services::HintNotificationHelper>(resolver);
    DailyGoals = Optional<Scripts::Services::DailyGoalsEventsCollector>(resolver);
}

// --- Start and load ---

void ACommonGameplay::Init(const Data::GameLoopArgs& args) {
    _lettersMapping = args.LettersMapping;
    // The progress filler is handed both validators only when it is built, so a later level
    // initialises the same objects again instead of replacing them.
    if (!_wordsValidator)
        _wordsValidator = std::make_unique<Gameplay::WordsValidator>();
    _wordsValidator->Init(args.Words);
    if (!_incorrectSoundValidator)
        _incorrectSoundValidator = std::make_unique<Gameplay::IncorrectSoundValidator>();
    _incorrectSoundValidator->Init(static_cast<int>(args.Words.size()));
    _countOfWordsInLevel = args.Level.words_size();
    if (!_progressFiller)
        _progressFiller = std::make_unique<Gameplay::CommonGameplayProgressFiller>(*_wordsValidator,
                                                                                   *_incorrectSoundValidator);
    _levelData = args.LevelData;
}

// Needs Init first, because the filler and the validators are created there. The selection is
// cleared before the caret is placed, so that a null container afterwards shows that no selection
// event arrived.
void ACommonGameplay::OnLoaded() {
    _completed = false;
    _currentLetterIndex = 0;
    _currentWord = nullptr;
    _currentWordContainer = nullptr;
    // Word events report this copy rather than the live counter; only loading and ResetProgress
    // refresh it.
    _restartsCountSnapshot = CountOfRestartsForLevel();
    _window = GetGameWindow();
    if (!_window)
        throw engine::InvalidOperationError("The level was loaded without a game window.");
    _progressFiller->Init(*_window, _lettersMapping);
    ThemeLevelProgressData* record = LevelProgressData();
    if (record && com::orvanta::quintavo::HasProgress(*record)) {
        _progressFiller->InitProgress(*record);
        // Restored cells may already be complete next to a lock, and no input will come to trigger
        // the check for them.
        CheckLocksIfRequired();
    }
    AddListeners();
    if (record) {
        // Placed after AddListeners, because the selection events reach SetWord and SetIndex only
        // once those handlers are wired.
        _progressFiller->SetCaretToPosition(*record);
        // A screen loaded again keeps its selection and raises no selection event for it.
        if (!_currentWordContainer)
            AdoptSelection(*record);
    }
    SetFreeHintBadge(FreeHints && FreeHints->IsFreeHintAvailable());
    InitCurrencyValuesForBadge();
    AGameplay::OnLoaded();
    if (OnboardingAnalytics && UserData)
        OnboardingAnalytics->SendOnboardingGameStart(UserData->CompletedLevelsCount());
}

Orvanta::UI::BaseGameWindow* ACommonGameplay::LevelGameWindow() {
    return _window ? &_window->Window() : nullptr;
}

// Takes the first container whose word index equals the saved one. If none matches, the selection
// stays empty, and typing, backspace and hints return without effect until a word is selected.
void ACommonGameplay::AdoptSelection(const ThemeLevelProgressData& record) {
    for (Board::IWordContainer* container : _window->AllWordsContainers())
        if (container->GetWordView().WordIndex() == record.wordindex()) {
            SetWord(container);
            SetIndex(container->GetWordView().CurrentLetterView());
            return;
        }
}

void ACommonGameplay::Reset() {
    AGameplay::Reset();
    RemoveListener();
    if (_wordsValidator)
        _wordsValidator->RemoveListeners();
}

void ACommonGameplay::UpdateQuestionsInGameplay(const std::vector<Scripts::Data::QuestionData>& words) {
    if (!_window)
        return;
    const auto& containers = _window->AllWordsContainers();
    // Questions pair with containers by position. With 5 questions and 4 containers, i = 4 gives a
    // null row and is skipped, as is a container that is not a clue row.
    for (size_t i = 0; i < words.size(); ++i) {
        auto* row =
            i < containers.size() ? dynamic_cast<Board::GameplayScrollElement*>(containers[i]) : nullptr;
        if (row)
            row->UpdateQuestionText(words[i].Question);
    }
}

// --- Wiring ---

std::function<bool()> ACommonGameplay::WindowAlive() const {
    // The lambda holds its own Ref and not this object, so it can still be asked after the window
    // is destroyed and then answers false. _window must be set when this is called.
    engine::Ref<Orvanta::UI::BaseGameWindow> window(&_window->Window());
    return [window] { return static_cast<bool>(window); };
}

void ACommonGameplay::AddListeners() {
    // Makes wiring repeatable: a second call replaces the handlers instead of running each of them
    // twice.
    RemoveListener();
    auto windowAlive = WindowAlive();
    if (auto* keyboard = _window->KeyboardView()) {
        // Keyboard events are tied to the keyboard's own life rather than to the window's, since
        // the events belong to that object.
        engine::Ref<ClientMigration::Scripts::UI::Elements::Keyboard::KeyboardView> keyboardRef(keyboard);
        auto keyboardAlive = [keyboardRef] { return static_cast<bool>(keyboardRef); };
        Listen(
            keyboard->OnClick(), [this] { PlaySound("click", true); }, keyboardAlive);
        Listen(
            keyboard->OnButtonUp(), [this](char16_t symbol) { SetLetterSymbol(engine::ToUtf8(symbol)); },
            keyboardAlive);
        Listen(
            keyboard->OnButtonHold(),
            [this](engine::ui::RectTransform& area,
                   std::shared_ptr<ClientMigration::Scripts::SymbolList> symbols) {
                OnKeyHold(area, std::move(symbols));
            },
            keyboardAlive);
        Listen(
            keyboard->OnBackspaceButtonClick(), [this] { RemoveLetterOrMoveCaret(); }, keyboardAlive);
    }
    Listen(
        _window->OnWordFilled(),
        [this](Board::IWordContainer* word, Board::IWordsContainer* words) { WordFilled(word, words); },
        windowAlive);
    Listen(
        _window->OnLetterSelected(), [this](Board::WordLetterView* cell) { SetIndex(cell); }, windowAlive);
    Listen(
        _window->OnWordSelected(), [this](Board::IWordContainer* word) { SetWord(word); }, windowAlive);
    Listen(
        _window->OnScrollSelected(),
        [this](Board::GameplayScrollElement* row) { SetQuestionForNotification(row); }, windowAlive);
    Listen(
        _window->OnPlaySoundLetterClicked(), [this] { PlaySound("tap", true); }, windowAlive);
    Listen(
        _window->OnPlaySoundForWordSelected(), [this] { PlaySound("click", true); }, windowAlive);
    Listen(
        _window->OnFontChanged(),
        [this](FontSize size) {
            if (UserData)
                UserData->SetFontSizeAndSave(size);
        },
        windowAlive);
    if (auto* settings = _window->SettingsButton())
        Listen(
            settings->OnClick(), [this] { OpenSettings(); }, windowAlive);
    if (auto* hint = _window->HintButton())
        Listen(
            hint->OnClick(), [this] { SpendHint(); }, windowAlive);
    // No life test is needed from here on: the validator is a member and the two services are held
    // by shared pointers. All three are declared before _subscriptions, so they are destroyed
    // after it.
    Listen(_wordsValidator->OnAllWordsValidated(), [this] { OnWin(); });
    if (FreeHints)
        Listen(FreeHints->OnChangeFreeHint(), [this](bool available) { SetFreeHintBadge(available); });
    Listen(HintCurrency->Data().OnVisibleChanged, [this](int32_t value) { ChangedCurrencyValue(value); });
}

// The settings handlers are in a third list that stays untouched here; OpenSettings and OnExit
// empty it.
void ACommonGameplay::RemoveListener() {
    _subscriptions.RemoveAll();
    _tooltipSubscriptions.RemoveAll();
}

// --- Badges ---

void ACommonGameplay::InitCurrencyValuesForBadge() {
    ChangedCurrencyValue(HintCurrency->Get());
}

// A balance of 3 shows "3"; 0 shows "Ad", because SpendHint then offers an ad instead of taking a
// hint.
void ACommonGameplay::ChangedCurrencyValue(int32_t value) {
    if (_window)
        _window->SetHintBadgeText(value == 0 ? "Ad" : std::to_string(value));
}

void ACommonGameplay::SetFreeHintBadge(bool available) {
    if (!_window)
        return;
    // The count is written before the badge is switched on, so it does not appear with an old
    // number.
    if (available && FreeHints)
        _window->SetFreeHintBadgeText(std::to_string(FreeHints->CountHints()));
    _window->SetFreeHintBadgeActive(available);
}

// --- Typing ---

void ACommonGameplay::SetLetterSymbol(const std::string& text) {
    // Placing a letter can fill a word, and WordFilled then moves the selection on or wins the
    // level. The locals keep the word, container and number that were typed at, so the analytics
    // and the record get the right ones.
    Board::WordView* word = _currentWord;
    Board::IWordContainer* container = _currentWordContainer;
    const int32_t number = _currentLetterIndex;
    if (!word || !container || text.empty())
        return;
    if (_window->SetLetterSymbol(number, text)) {
        // Checked after the letter is placed, so that Completed() in the analytics already
        // reflects the outcome of the validation.
        if (container->GetWordView().FilledAndUnlocked())
            SendWordFillingAnalytics(*container);
        // Fetched only now, not at the top: if this letter won the level, OnWin has set the record
        // to null and the letter must not be stored.
        if (ThemeLevelProgressData* record = LevelProgressData())
            _progressFiller->CollectSetedLetterSymbol(*record, text, number);
        // When the typed word has no further cell to move to, the caret is corrected on the word
        // selected now, read from the member because it may no longer be the typed one.
        if (!word->MoveToNextLetter() && _currentWord)
            if (Board::WordLetterView* cell = _currentWord->CurrentLetterView())
                _window->CorrectCaretPosition(cell->Rect(), cell->IsEmpty());
    }
    SaveAll();
}

void ACommonGameplay::OnKeyHold(engine::ui::RectTransform& area,
                                std::shared_ptr<ClientMigration::Scripts::SymbolList> symbols) {
    auto* keyboard = _window ? _window->KeyboardView() : nullptr;
    if (!keyboard || !InputHandler)
        return;
    // A new hold replaces the previous one; otherwise both sets of pointer handlers would run, and
    // one release could type twice.
    _tooltipSubscriptions.RemoveAll();
    keyboard->KeyboardTooltip().Show(
        KeyboardTooltipData{engine::Ref<engine::ui::RectTransform>(&area), symbols});
    _tooltipSubscriptions.Add(InputHandler->OnMove(),
                              [this](engine::Vector2 position) { FollowTooltip(position); });
    _tooltipSubscriptions.Add(InputHandler->OnPointerUp(), [this] { ReleaseTooltip(); });
}

void ACommonGameplay::FollowTooltip(engine::Vector2 position) {
    if (auto* keyboard = _window ? _window->KeyboardView() : nullptr)
        keyboard->KeyboardTooltip().OnPointerMove(position);
}

// Ends a hold. The pointer handlers go first, even if the keyboard no longer exists; then the
// symbol under the pointer is typed exactly like a pressed key. A release outside the symbols
// types nothing and only hides the tooltip.
void ACommonGameplay::ReleaseTooltip() {
    _tooltipSubscriptions.RemoveAll();
    auto* keyboard = _window ? _window->KeyboardView() : nullptr;
    if (!keyboard)
        return;
    char16_t symbol = 0;
    if (keyboard->KeyboardTooltip().TryGetCurrentSymbol(symbol))
        SetLetterSymbol(engine::ToUtf8(symbol));
    keyboard->KeyboardTooltip().Hide();
}

// --- Word filled ---

void ACommonGameplay::WordFilled(Board::IWordContainer* container, Board::IWordsContainer* words) {
    if (!container)
        return;
    Board::WordView& word = container->GetWordView();
    // The result holds the right word when the cells match and is empty otherwise; everything
    // below branches on it.
    const std::optional<std::u16string> right =
        _wordsValidator->ValidateWordAndCorrect(word.WordIndex(), word);
    if (right) {
        // The order matters: the cells are completed first, then words made up of complete cells,
        // and only then is the whole board validated. That last call can raise OnAllWordsValidated
        // and so run OnWin before this method goes on.
        SetLettersComplete(word.LetterViews());
        word.SetComplete(*right);
        // A restored word that was full but only partly complete may now be complete everywhere.
        _wordsValidator->CompleteWordsOfCompleteCells(_window->AllWordsContainers());
        _window->DisableRedHighlightIfRequired();
        _wordsValidator->ValidateAllWords(_window->AllWordsContainers());
    }
    Vibrate(right ? VibrationType::SUCCESS : VibrationType::LIGHT_IMPACT);
    if (right) {
        // A letter shared between words can complete a word other than the selected one. If the
        // player is in word A, still unfinished, and word B becomes right, B only plays its
        // animation: no sound, and the selection stays in A.
        if (_currentWord && !_currentWord->Completed()) {
            container->AnimateWordFilledAsync().Forget();
            return;
        }
        PlaySound("correct", false);
        if (words)
            words->MoveToNextWord();
        container->AnimateWordFilledAsync().Forget();
        return;
    }
    // The validator decides whether this attempt sounds; the red mark is set either way.
    if (_incorrectSoundValidator->ShouldPlayIncorrectSound(word.WordIndex()))
        PlaySound("incorrect", false);
    container->EnableRedHighlight();
}

void ACommonGameplay::SetLettersComplete(const std::vector<Board::WordLetterView*>& cells) {
    // Works by number, so cells with the same number in other words become complete too. With
    // numbers 3, 8, 3 the call for 3 is simply made twice.
    for (Board::WordLetterView* cell : cells)
        _window->SetLetterViewsComplete(cell->Index());
    // Has to follow the loop, as a lock opens only beside a cell that is already complete.
    CheckLocksIfRequired();
    if (ThemeLevelProgressData* record = LevelProgressData())
        _progressFiller->CollectCompletedLetters(*record, cells);
    SaveAll();
}

// --- Locks ---

void ACommonGameplay::CheckLocksIfRequired() {
    // Opens a locked cell when a direct neighbour is complete and tells it from which side. In a
    // row of complete, locked, open, locked, cell 1 gets Unlock(true, false), while cell 3 stays
    // locked because cell 2 is not complete. Containers other than clue rows are left out.
    for (Board::IWordContainer* container : _window->AllWordsContainers()) {
        if (!dynamic_cast<Board::GameplayScrollElement*>(container))
            continue;
        const auto& cells = container->GetWordView().LetterViews();
        for (size_t i = 0; i < cells.size(); ++i) {
            if (!cells[i]->IsLocked())
                continue;
            const bool left = i > 0 && cells[i - 1]->IsComplete();
            const bool right = i + 1 < cells.size() && cells[i + 1]->IsComplete();
            if (left || right)
                cells[i]->Unlock(left, right);
        }
    }
}

// --- Selection ---

void ACommonGameplay::SetWord(Board::IWordContainer* container) {
    if (!container)
        return;
    // Container and word are set as a pair, so _currentWord is always the word of
    // _currentWordContainer. The record changes in memory here; the next SaveAll writes it.
    _currentWordContainer = container;
    _currentWord = &container->GetWordView();
    if (ThemeLevelProgressData* record = LevelProgressData())
        _progressFiller->SetWordIndex(*record, _currentWord->WordIndex());
}

void ACommonGameplay::SetIndex(Board::WordLetterView* cell) {
    if (!cell)
        return;
    SetLetterForNotification(cell);
    // Uses the old number, so it must come before the assignment below. Going from 4 to 7, all
    // cells numbered 4 lose the highlight, then those numbered 7 gain it.
    _window->UnHighlightAllLetterWithIndex(_currentLetterIndex);
    _window->HighlightAllLetterWithIndex(cell->Index());
    _currentLetterIndex = cell->Index();
    UpdateHintButtonColors(*cell);
    // The record takes the position inside the word, not the letter number, because a number can
    // occur more than once in a word.
    if (ThemeLevelProgressData* record = LevelProgressData())
        _progressFiller->SetCaretIndex(*record, cell->IndexInWord());
}

void ACommonGameplay::UpdateHintButtonColors(const Board::WordLetterView& cell) {
    // Matches SpendHint, which does nothing on a complete cell.
    if (cell.IsComplete())
        _window->SetHintButtonColors(HINT_INACTIVE_COLOR, HINT_INACTIVE_COLOR);
    else
        _window->SetHintButtonColors(HINT_ACTIVE_BACKGROUND, HINT_ACTIVE_BADGE_FRAME);
}

// --- Backspace ---

void ACommonGameplay::RemoveLetterOrMoveCaret() {
    if (!_currentWord)
        return;
    const bool removed = _window->RemoveLetterSymbol(_currentLetterIndex);
    PlaySound("click", true);
    // Reported on every backspace, including one that finds the cell empty.
    _incorrectSoundValidator->DeletedLetterInWord(_currentWord->WordIndex());
    ThemeLevelProgressData* record = LevelProgressData();
    if (removed) {
        if (Board::WordLetterView* cell = _currentWord->CurrentLetterView()) {
            _window->CorrectCaretPosition(cell->Rect(), cell->IsEmpty());
            cell->DisableQuestionIcon();
        }
        if (record)
            _progressFiller->RemoveLetterFromSave(*record, _currentLetterIndex);
        SaveAll();
        return;
    }
    // The selected cell is empty: step back; the record changes in memory only.
    _currentWord->MoveToPreviousLetter();
    // Relies on the step back having updated _currentLetterIndex through the selection event. With
    // the caret on empty cell 9 after a filled 4, the first attempt removes nothing, the step
    // selects 4, and this call removes the 4.
    const bool removedThere = _window->RemoveLetterSymbol(_currentLetterIndex);
    if (Board::WordLetterView* cell = _currentWord->CurrentLetterView()) {
        _window->CorrectCaretPosition(cell->Rect(), cell->IsEmpty());
        cell->DisableQuestionIcon();
    }
    if (removedThere && record)
        _progressFiller->RemoveLetterFromSave(*record, _currentLetterIndex);
}

// --- Hint ---

void ACommonGameplay::SpendHint() {
    // Looks up the answer letter from the cell number, the reverse of the mapping used to number
    // the board. A number without a letter ends the call.
    const char16_t letter = _lettersMapping.GetKeyByValue(_currentLetterIndex);
    if (letter == Gameplay::LettersMapping::EMPTY_SYMBOL || !_currentWord || !_currentWordContainer)
        return;
    const auto& cellsByNumber = _window->AllLetterViews();
    const auto found = cellsByNumber.find(_currentLetterIndex);
    // One cell is enough to judge, since cells of one number are completed together.
    if (found != cellsByNumber.end() && !found->second.empty() && found->second.front()->IsComplete())
        return;
    if (!HintCurrency->CanUse(1)) {
        // Nothing is placed yet. After a finished ad OnHintAdClosed calls this method again, so
        // the hint goes to the cell selected at that moment, not to the one selected when the ad
        // was opened.
        AdsController->ShowRewardedOrInter(HINT_PLACEMENT,
                                           [this](RewardResult result) { OnHintAdClosed(result); });
        return;
    }
    // Kept for the same reason as in SetLetterSymbol: the next call can move the selection or win
    // the level.
    Board::WordView* word = _currentWord;
    Board::IWordContainer* container = _currentWordContainer;
    const int32_t number = _currentLetterIndex;
    // Returns before the currency is touched, so a letter the window refuses costs no hint.
    if (!_window->SetLetterSymbol(number, engine::ToUtf8(letter)))
        return;
    if (container->GetWordView().FilledAndUnlocked())
        SendWordFillingAnalytics(*container);
    if (DailyGoals)
        DailyGoals->CallOnUseHint();
    // Started before MoveToNextLetter, while the word's current cell is still the hinted one.
    PlayHintAnimationAsync(word->CurrentLetterView()).Forget();
    PlaySound("hint", false);
    _window->SetLetterViewsComplete(number);
    word->MoveToNextLetter();
    CheckLocksIfRequired();
    // Null if the hinted letter has just won the level; the hint is still charged below.
    ThemeLevelProgressData* record = LevelProgressData();
    if (record)
        _progressFiller->CollectCompletedLetter(*record, number);
    const Data::StartArgs start = GetStartArgs(Scope().Context());
    const std::string answer =
        engine::ToUtf8(_wordsValidator->GetRightWordForAnalytics(word->WordIndex()).value_or(u""));
    HintCurrency->Use(
        LEVEL_PLACEMENT, answer,
        ::Client::Currencies::HintLevel{start.LevelIndex, start.ThemeName.value_or(""),
                                        start.ThemeId.value_or(""), start.LevelTotalMode, start.LevelId},
        1, true);
    SaveAll();
    _window->PulseHintButtonAsync(HINT_INACTIVE_COLOR, HINT_INACTIVE_COLOR).Forget();
}

void ACommonGameplay::OnHintAdClosed(RewardResult result) {
    switch (result) {
        case RewardResult::Finished:
            // The added hint makes CanUse(1) pass in the repeated call. If the selected cell has
            // been completed meanwhile, SpendHint returns early and the hint stays in the balance.
            HintCurrency->Add(1, LEVEL_PLACEMENT, "game_screen", false);
            SpendHint();
            break;
        case RewardResult::NotReady:
        case RewardResult::NoRewardNoInter:
            AlertPopups->ShowNoVideoAvailableWindow(NoInternetPlace::Hint);
            break;
        case RewardResult::NoInternet:
            AlertPopups->ShowNoInternet(NoInternetPlace::Hint);
            break;
        case RewardResult::DisabledVideo:
        case RewardResult::Canceled:
            break;
    }
}

engine::Task<> ACommonGameplay::PlayHintAnimationAsync(Board::WordLetterView* cell) {
    if (!cell || !_window)
        co_return;
    // The cell can be destroyed while the animation is awaited, so the raw pointer is not used
    // after the wait; ref is tested instead.
    engine::Ref<Board::WordLetterView> ref(cell);
    cell->PrepareToHintAnimation();
    co_await _window->PlayHintAnimationAsync(cell->HintSpineContainer());
    if (ref)
        ref->CompleteAfterHintAnimation();
}

// --- Win ---

void ACommonGameplay::OnWin() {
    // Validation can report a full board more than once; the flag keeps the level from being
    // booked and announced twice. It is set before the other steps, so SaveProgress is already off
    // while they run.
    if (_completed)
        return;
    _completed = true;
    AGameplay::OnWin();
    CompleteLevelAndSave();
    // The booking puts the next level's empty record in the place of this one's: nothing of this level (the
    // winning keystroke's letter, its caret, its counters) may be written into it.
    SetLevelProgressData(nullptr);
    _window->UnHighlightAfterWin(_currentLetterIndex);
    CallOnReadOutWord(_countOfWordsInLevel);
    CallFinishLevelEvent();
    // Dropped before the win sequence plays, so key presses and balance changes no longer reach
    // this level.
    RemoveListener();
    _window->SetGraphicsRaycasterEnabled(false);
    if (HintNotificationHelper)
        HintNotificationHelper->Clear();
    if (OnboardingAnalytics)
        OnboardingAnalytics->SendOnboardingGameNEnd();
}

engine::Sequence ACommonGameplay::CreateWinSequence() {
    engine::Sequence sequence = engine::Sequence::Create();
    // The interval sets the full length, and the callbacks are inserted at absolute times inside
    // it: 0 s and 1.2 s. The sequence runs on for another 0.8 s after Win is raised.
    sequence.AppendInterval(WIN_SEQUENCE_DURATION);
    sequence.InsertCallback(0.0f, [this] { Vibrate(VibrationType::HANDHELD); });
    sequence.InsertCallback(WIN_EVENT_TIME, [this] {
        // Tested because the window may have gone in the time before this callback.
        if (GameWindow())
            GameWindow()->SetInteractable(true);
        CallWin();
    });
    return sequence;
}

void ACommonGameplay::CallOnReadOutWord(int32_t countOfWords) {
    if (DailyGoals)
        DailyGoals->CallOnReadOutWord(countOfWords);
}

void ACommonGameplay::CallFinishLevelEvent() {
    if (DailyGoals)
        DailyGoals->CallOnFinishBasicLevel();
}

// --- Restart ---

void ACommonGameplay::ResetProgress(bool isProgressUpdated) {
    // Without a window nothing is reset, counted, saved or reported.
    if (!_window)
        return;
    _window->ResetProgress(_levelData);
    if (ThemeLevelProgressData* record = LevelProgressData())
        _progressFiller->ResetProgress(*record);
    // The counter is raised before the snapshot, the save and the event, so all three carry the
    // new value. If it goes from 2 to 3, the restart is sent with "try" 3 and later word events
    // report 3 as well.
    IncreaseRestartCountForThisLevel();
    _restartsCountSnapshot = CountOfRestartsForLevel();
    ProgressSaver->SaveProgress();
    Orvanta::Analytics::EventParameters parameters;
    parameters.Add("level_total_mode", GetStartArgs(Scope().Context()).LevelTotalMode);
    parameters.Add("try", CountOfRestartsForLevel());
    parameters.Add("reason", std::string(isProgressUpdated ? "progress_restart" : "setting"));
    ProgressionAnalytics->SendRestartGame(Scope().Context().LevelProgressionEventParams(), parameters);
}

void ACommonGameplay::RestartLevel() {
    ResetProgress(false);
    if (_window)
        _window->ScrollToTopInstantly();
}

// --- Settings ---

void ACommonGameplay::OpenSettings() {
    // These handlers have their own list, so wiring the board again does not cut off an open
    // settings window.
    SettingsService->OpenSettingsWindow(Scripts::Data::Place::GameWindow);
    // The service empties these events when its window is destroyed; ours are dropped as well before the
    // next opening, so a handler never runs twice.
    _settingsSubscriptions.RemoveAll();
    _settingsSubscriptions.Add(SettingsService->OnRestartLevelButtonClicked(), [this] { RestartLevel(); });
    // Only resizes the rows; storing the chosen size is done by the OnFontChanged handler set in
    // AddListeners.
    _settingsSubscriptions.Add(SettingsService->OnChangeFontSizeButtonClicked(), [this](FontSize size) {
        if (_window)
            _window->ChangeFontOnScrollElements(size);
    });
    _settingsSubscriptions.Add(SettingsService->OnChangeKeyboardTypeButtonClicked(),
                               [this](KeyboardType type) { ChangeKeyboardType(type); });
}

void ACommonGameplay::ChangeKeyboardType(KeyboardType type) {
    if (auto* keyboard = _window ? _window->KeyboardView() : nullptr)
        keyboard->ChangeKeyboardType(
            KeyboardData::GetKeyboardSymbols(AppLocalization::GetCurrentLanguageString(), type));
}

// --- Analytics ---

void ACommonGameplay::SendWordFillingAnalytics(Board::IWordContainer& container) {
    Board::WordView& word = container.GetWordView();
    // A container that is not a clue row is reported as the "solution", a clue row as "words".
    const bool isPhrase = !dynamic_cast<Board::GameplayScrollElement*>(&container);
    Data::IWordProgressionAnalytics::WordEvent event{
        _levelData.LevelIndexInThemeAnalytics,
        _levelData.LevelKeyAnalytics,
        _restartsCountSnapshot,
        _levelData.ThemeNameAnalytics,
        _levelData.ThemeIdAnalytics,
        engine::ToUtf8(_wordsValidator->GetRightWordForAnalytics(word.WordIndex()).value_or(u"")),
        isPhrase ? "solution" : "words"};
    if (word.Completed()) {
        if (WordAnalytics)
            WordAnalytics->SendGameWordEnd(event);
        return;
    }
    // Wrong answers are counted in the record even when no word analytics is registered, because
    // SendWinGameAnalytics later sends the total as "count_word_fail".
    if (ThemeLevelProgressData* record = LevelProgressData())
        record->set_totalwronganswers(record->totalwronganswers() + 1);
    if (WordAnalytics)
        WordAnalytics->SendGameWordFailed(event, engine::ToUtf8(word.GetWordForAnalytics()));
}

void ACommonGameplay::SendQuitGameAnalytics() {
    ProgressionAnalytics->SendQuitGame(Scope().Context().LevelProgressionEventParams(), EndParameters());
}

void ACommonGameplay::SendWinGameAnalytics() {
    Orvanta::Analytics::EventParameters parameters = EndParameters();
    const ThemeLevelProgressData* record = LevelProgressData();
    // The record may already have been let go, in which case the count is sent as 0.
    parameters.Add("count_word_fail", record ? record->totalwronganswers() : 0);
    ProgressionAnalytics->SendWinGame(Scope().Context().LevelProgressionEventParams(), parameters);
}

Orvanta::Analytics::EventParameters ACommonGameplay::EndParameters() const {
    const auto* progress = Scope().Context().LevelProgressData();
    Orvanta::Analytics::EventParameters parameters;
    parameters.Add("level_total_mode", GetStartArgs(Scope().Context()).LevelTotalMode);
    // Read from the context's progress rather than from the record, so these values do not depend
    // on LevelProgressData().
    parameters.Add("try", progress ? progress->TryCount() : 0);
    parameters.Add("time_spent", progress ? progress->TimeSpent() : 0);
    return parameters;
}

// --- Saving and exit ---

void ACommonGameplay::SaveProgress(bool completed) {
    // After a win the steps of the last input still unwind through SaveAll; this stops them from
    // storing the level again, while SaveAll still passes the whole progress to the saver.
    if (_completed)
        return;
    AGameplay::SaveProgress(completed);
}

void ACommonGameplay::SaveAll() {
    SaveProgress(false);
    ProgressSaver->SaveProgress();
}

void ACommonGameplay::OnExit() {
    WindowsManager->CloseAllWindowsByLayerFast(WindowLayersEnum::Popover);
    WindowsManager->CloseAllWindowsByLayerFast(WindowLayersEnum::Popup);
    Unsubscribe();
    RemoveListener();
    // RemoveListener does not cover this list, and its handlers capture this object.
    _settingsSubscriptions.RemoveAll();
    ThemeLevelProgressData* record = LevelProgressData();
    // A level that was never started leaves no saved progress behind.
    if (record && record->wasstarted())
        SaveProgress(false);
    SendQuitGameAnalytics();
    // CallExit waits for the ad's callback, so leaving the level goes on only once the ad step is
    // over, whatever its result.
    AdsController->ShowInterstitial(
        EXIT_PLACEMENT, [this](bool) { CallExit(); }, false);
    // Released last, since the save above still needs the record.
    SetLevelProgressData(nullptr);
}

// --- Feedback ---

void ACommonGameplay::PlaySound(const std::string& id, bool allowMultiple) {
    if (auto* sfx = AudioManager ? AudioManager->Sfx() : nullptr)
        sfx->Play(id, 1, 1, allowMultiple);
}

void ACommonGameplay::Vibrate(VibrationType type) {
    VibrationManager->VibrateIfSupportAndEnabled(type);
}

}  // namespace Client::GameLifecycle
