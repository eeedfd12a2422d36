/*
 * Plays one word level from entry to its win, loss, exit or restart. DoEnter copies the level out
 * of the payload, sets up the variant's gameplay and the keyboard, runs the base entry and then
 * attaches the listeners. From there events drive it: clue updates edit Level in place, a new
 * phrase goes back to preparation, and the ends enter other states. The screen is reached through
 * LiveGameWindow, since it can be destroyed while the level is active.
 */
#include "gameplay/common/ACommonGameLoopState.h"

#include <algorithm>
#include <vector>

#include "gametools/GameConstants.h"
#include "engine/tasks/Await.h"
#include "engine/text/Utf.h"
#include "gameplay/common/GameplayStartArgs.h"
#include "gameplay/common/StartArgs.h"
#include "gameplay/lifecycle/states/ADisposeState.h"
#include "gameplay/lifecycle/states/ALoseState.h"
#include "gameplay/lifecycle/states/APrepareState.h"
#include "gameplay/lifecycle/states/AWinState.h"
#include "gameplay/lifecycle/states/StateArgs.h"

namespace Client::GameLifecycle::AStates {

namespace {

namespace States = Orvanta::Core::GameLifecycle::Gameplay::States;
using KeyboardView = ClientMigration::Scripts::UI::Elements::Keyboard::KeyboardView;

constexpr float kDelayAfterConfetti = 1.0f;

}  // namespace

void ACommonGameLoopState::InjectFrom(engine::di::IObjectResolver& resolver) {
    AGameLoopState::InjectFrom(resolver);
    _appRouting = resolver.Resolve<Data::IAppRouting>();
    _windowsManager = resolver.Resolve<Orvanta::UI::WindowsManager>().get();
    _progressDataService = resolver.Resolve<Data::IProgressDataService>();
    KeyboardTypeChangeService = resolver.Resolve<Data::IKeyboardTypeChangeService>();
    // ResolveAll allows for no audio manager being registered; with several, the last one is
    // taken.
    auto audio = resolver.ResolveAll<Orvanta::Core::Audio::AudioManager>();
    _audioManager = audio.empty() ? nullptr : audio.back();
}

void ACommonGameLoopState::DoEnter(const Data::GameLoopArgs& payload) {
    GameWindow = payload.GameWindow;
    // GameWindow is a plain pointer, so this reference to the window object is what tells whether
    // it may still be used.
    _gameWindowObject = GameWindow ? &GameWindow->Window() : nullptr;
    Level = payload.Level;
    _isNineOrMoreSymbolsInAnswer = payload.LevelData.IsNineOrMoreSymbolsInAnswer;
    InitGameplay(payload);
    HandleKeyboardEmptyType(payload.IsKeyboardInitialized);
    // Comes after InitGameplay, so the gameplay already holds the level when the base entry loads
    // it.
    BaseDoEnter(payload);
    AddListenersForRealtimeUpdateIfLastUpdate();
    auto& win = Scope().Gameplay().Win();
    // Removing first leaves a single copy whatever was there before, and adding after the base
    // entry puts the handler behind OnWin.
    win.Remove(this, &ACommonGameLoopState::HandleListenersOnWinBeforeAnimation);
    win.Add(this, &ACommonGameLoopState::HandleListenersOnWinBeforeAnimation);
}

void ACommonGameLoopState::DoExit() {
    AGameLoopState::DoExit();
    Scope().Gameplay().Win().Remove(this, &ACommonGameLoopState::HandleListenersOnWinBeforeAnimation);
    RemoveListenersForRealtimeUpdate();
}

// The state stays active through the celebration, so waiting for DoExit would leave the updates on
// until the win state is entered.
void ACommonGameLoopState::HandleListenersOnWinBeforeAnimation() {
    Scope().Gameplay().Win().Remove(this, &ACommonGameLoopState::HandleListenersOnWinBeforeAnimation);
    RemoveListenersForRealtimeUpdate();
}

void ACommonGameLoopState::HandleKeyboardEmptyType(bool isKeyboardInitialized) {
    if (isKeyboardInitialized)
        return;
    KeyboardTypeChangeService->OpenChangeKeyboardTypePopup(GetPlaceForUpdateKeyboardAnalytics());
    Data::IGameWindow* window = LiveGameWindow();
    engine::Ref<KeyboardView> keyboard(window ? window->KeyboardView() : nullptr);
    auto& chosen = KeyboardTypeChangeService->OnChangeKeyboardTypeButtonClicked();
    // The handlers hold a reference to the view, as the choice may come after the screen is gone.
    // This one activates the view before the second one initialises it.
    chosen.Add([keyboard](Data::IKeyboardTypeChangeService::KeyboardType) {
        if (KeyboardView* view = keyboard.Get())
            view->GetGameObject().SetActive(true);
    });
    chosen.Add([this, keyboard](Data::IKeyboardTypeChangeService::KeyboardType type) {
        if (KeyboardView* view = keyboard.Get())
            KeyboardTypeChangeService->InitKeyboard(*view, type);
        // Runs even when the view is gone, and last, as it takes away both handlers.
        KeyboardTypeChangeService->RemoveListeners();
    });
}

std::string ACommonGameLoopState::GetPlaceForUpdateKeyboardAnalytics() {
    return GameConstants::Analytics::Params::GameScreenKey;
}

// Level is copied as it stands at the win, with clue updates already in it. A destroyed screen
// leaves GameWindow at its default.
Data::WinArgs ACommonGameLoopState::GetWinArgs() {
    Data::WinArgs args;
    args.Level = Level;
    if (Data::IGameWindow* window = LiveGameWindow())
        args.GameWindow = &window->Window();
    args.IsNineOrMoreSymbolsInAnswer = _isNineOrMoreSymbolsInAnswer;
    return args;
}

void ACommonGameLoopState::OnWin() {
    PlayAnimationAndGoToWinScreenAsync(GetWinArgs()).Forget();
}

// The arguments are taken by value because the coroutine goes on after OnWin has returned. It ends
// without a win when the screen is already gone or is destroyed during either wait.
engine::Task<> ACommonGameLoopState::PlayAnimationAndGoToWinScreenAsync(Data::WinArgs winArgs) {
    if (_audioManager && _audioManager->Sfx())
        _audioManager->Sfx()->Play("win", 1.0f, 1.0f, true);
    Data::IGameWindow* window = LiveGameWindow();
    if (!window)
        co_return;
    // Fetched before the first wait, while the window is known to exist.
    const engine::CancellationToken windowGone = window->Window().GetCancellationTokenOnDestroy();
    co_await window->PlayConfettiAnimationAsync();
    co_await engine::DelaySeconds(kDelayAfterConfetti, engine::DelayType::DeltaTime, windowGone);
    // The level may have been left meanwhile; only the level in play goes on to its win.
    if (IsActive())
        EnterState<States::AWinState>(winArgs);
}

void ACommonGameLoopState::OnLose() {
    EnterState<States::ALoseState>(States::LoseArgs{});
}

void ACommonGameLoopState::OnExit() {
    // Saved first, while the level's data is still there; the dispose state entered last clears
    // it.
    _progressDataService->SaveProgress();
    if (Data::IGameWindow* window = LiveGameWindow())
        _windowsManager->Close(&window->Window());
    _appRouting->OpenMainMenu();
    EnterState<States::ADisposeState>(States::DisposeArgs{});
}

void ACommonGameLoopState::SubscribeContentUpdates(engine::Event<const std::string&>& solutionChanged,
                                                   engine::Event<const Words&>& questionsChanged) {
    UnsubscribeContentUpdates(solutionChanged, questionsChanged);
    solutionChanged.Add(this, &ACommonGameLoopState::HandleSolutionUpdate);
    questionsChanged.Add(this, &ACommonGameLoopState::HandleQuestionsUpdate);
}

void ACommonGameLoopState::UnsubscribeContentUpdates(engine::Event<const std::string&>& solutionChanged,
                                                     engine::Event<const Words&>& questionsChanged) {
    solutionChanged.Remove(this, &ACommonGameLoopState::HandleSolutionUpdate);
    questionsChanged.Remove(this, &ACommonGameLoopState::HandleQuestionsUpdate);
}

// Only the questions are written to Level; its answers stay. With three level words and two new
// ones, count is 2 and the third question is kept. The gameplay is handed every new word, whatever
// the count.
void ACommonGameLoopState::HandleQuestionsUpdate(const Words& newWords) {
    const int count = std::min(Level.words_size(), newWords.size());
    for (int i = 0; i < count; ++i)
        Level.mutable_words(i)->set_question(newWords.Get(i).question());
    std::vector<Scripts::Data::QuestionData> questions;
    questions.reserve(newWords.size());
    for (int i = 0; i < newWords.size(); ++i) {
        const auto& word = newWords.Get(i);
        // The length is counted in UTF-16 units, not in the bytes of the stored UTF-8: "É" is one
        // unit but two bytes.
        questions.emplace_back(word.question(), static_cast<int32_t>(engine::ToUtf16(word.word()).size()), i);
    }
    GetGameplay().UpdateQuestionsInGameplay(questions);
}

// The text is not used here: the preparation, told to force a new game, starts the level over.
// CloseFast closes the window without the animation that OnExit lets play.
void ACommonGameLoopState::HandleSolutionUpdate(const std::string&) {
    GetGameplay().ResetProgress(false);
    if (Data::IGameWindow* window = LiveGameWindow())
        _windowsManager->CloseFast(&window->Window());
    Data::StartArgs args;
    args.IsForceNewGame = true;
    EnterState<States::APrepareState>(args);
}

std::int32_t ACommonGameLoopState::LevelTotalMode() const {
    return Data::GetStartArgs(Scope().Context()).LevelTotalMode;
}

void ACommonGameLoopState::SendStartGameAnalytics() {
    ProgressionAnalytics->SendStartGame(Scope().Context().LevelProgressionEventParams(),
                                        {{"level_total_mode", LevelTotalMode()}});
}

// The progress must be set in the context before this is called; the plain start report does not
// read it.
void ACommonGameLoopState::SendRestartGameAnalytics() {
    const auto& context = Scope().Context();
    const auto& progress = *context.LevelProgressData();
    ProgressionAnalytics->SendRestartGame(context.LevelProgressionEventParams(),
                                          {{"level_total_mode", LevelTotalMode()},
                                           {"try", progress.TryCount()},
                                           {"reason", progress.RestartReason()}});
}

void ACommonGameLoopState::SendContinueGameAnalytics() {
    const auto& context = Scope().Context();
    const auto& progress = *context.LevelProgressData();
    ProgressionAnalytics->SendContinueGame(context.LevelProgressionEventParams(),
                                           {{"level_total_mode", LevelTotalMode()},
                                            {"try", progress.TryCount()},
                                            {"time_spent", progress.TimeSpent()}});
}

}  // namespace Client::GameLifecycle::AStates
