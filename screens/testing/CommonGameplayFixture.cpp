/*
 * Builds a small word level on the game screen and plays it through the same view events a
 * player's input raises. The constructor prepares audio, currency, progress and level identity;
 * loading then opens the screen, hands the services to the gameplay and starts it. The input
 * helpers work on the open window, so the screen must be opened before any of them is called. What
 * was heard or felt is read back in portions, each call returning only what is new.
 */
#include "screens/testing/CommonGameplayFixture.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "keyboard/data/KeyboardData.h"
#include "keyboard/input/InputHandler.h"
#include "platform/analytics/AnalyticsEventRecorder.h"
#include "platform/analytics/services/GameEconomyAnalytics.h"

namespace Client::testing {
namespace {

namespace Gameplay = Orvanta::Core::GameLifecycle::Gameplay;
using GameLifecycle::testing::InstanceResolver;

// Does not own what it points at.
template <class T>
std::shared_ptr<T> Borrowed(T& object) {
    // The empty deleter means that dropping the last copy destroys nothing; the object must
    // outlive every copy handed out.
    return std::shared_ptr<T>(&object, [](T*) {});
}

// The cast to a reference throws std::bad_cast if another kind of backend is installed, rather
// than giving null.
engine::SilentAudioBackend& Backend() {
    return dynamic_cast<engine::SilentAudioBackend&>(engine::Audio::Backend());
}

}  // namespace

CommonGameplayFixture::CommonGameplayFixture()
    : _machine(std::make_unique<GameLifecycle::testing::IdleStateMachine>()) {
    StartAudio({"click", "tap", "correct", "incorrect", "hint", "level", "win"});
    // Taken after the audio start, so the first TakeSounds leaves out whatever the history already
    // held.
    _soundsSeen = Backend().History().size();
    Orvanta::Analytics::AnalyticsEventRecorder::Clear();
    hints = std::make_shared<::Client::Currencies::DefaultHintCurrencyManager>(
        std::make_shared<Orvanta::Analytics::Services::GameEconomyAnalytics>());
    hints->Set(3, true);
    progress.mutable_currentlevelprogress()->set_wasstarted(true);
    context->SetProgress(progress);
    // The context and the level data name the same level: index 4, id 77 and theme "5021" appear
    // in both and have to be changed together.
    context->StartArgs.LevelTotalMode = 9;
    context->StartArgs.LevelIndex = 4;
    context->StartArgs.ThemeName = "Animals";
    context->StartArgs.ThemeId = "5021";
    context->StartArgs.LevelId = 77;
    level.data.LevelIndexInThemeAnalytics = 4;
    level.data.LevelKeyAnalytics = 77;
    level.data.ThemeNameAnalytics = "Animals";
    level.data.ThemeIdAnalytics = "5021";
}

void CommonGameplayFixture::TearDown() {
    // The gameplay holds raw pointers to the window and the record, so the fixture lets go of it
    // before the base takes the screens down.
    gameplay.reset();
    ScreensFixture::TearDown();
}

GameLifecycle::Data::GameLoopArgs CommonGameplayFixture::LoopArgs() const {
    GameLifecycle::Data::GameLoopArgs args;
    args.IsKeyboardInitialized = true;
    // The order gives the board indices: clues at 0 to 2, phrase words at 3 to 5. "YES" is listed
    // twice because it is both a clue and a phrase word.
    args.Words = {u"CAT", u"YES", u"SEA", u"CATS", u"SAY", u"YES"};
    args.Level = level.level;
    args.LevelData = level.data;
    args.LettersMapping = ::Client::Gameplay::LettersMapping(7);
    int32_t number = 1;
    // Numbers follow the order of the string, C 1 to E 6. The counter moves on even when a letter
    // is refused, so a repeated letter would leave a gap.
    for (char16_t letter : std::u16string(u"CATSYE"))
        args.LettersMapping.TryAdd(letter, number++);
    args.GameWindow = window;
    return args;
}

void CommonGameplayFixture::OpenScreen() {
    if (window)
        return;
    auto windowTemplate = Windows::BuildGameWindowTemplate(settings);
    config->AddWindow(windowTemplate->GetGameObject().Name(), windowTemplate);
    // The callback works on `opened`, since `window` gets its value only once Open returns.
    window = manager->Open<Windows::GameWindow>([&](Windows::GameWindow& opened) {
        opened.Initialize(level.level, level.data, 7, Windows::GameWindow::FontSize::Default, "Animals");
        opened.KeyboardView()->Init(ClientMigration::Scripts::KeyboardData::GetKeyboardSymbols("en"));
    });
    Steps(30);
}

void CommonGameplayFixture::RegisterLevelServices(InstanceResolver& resolver, Gameplay::IGameplay& played) {
    resolver.Register(std::make_shared<Orvanta::Analytics::Services::LevelProgressionAnalytics>());
    resolver.Register<Orvanta::UI::IVibrationManager>(vibration);
    resolver.Register(Borrowed(*manager));
    resolver.Register<Orvanta::Ads::IAdsController>(gameAds);
    resolver.Register(std::make_shared<Gameplay::Scope>(*_machine, played, *context));
    resolver.Register(input);
    resolver.Register(audio);
    resolver.Register(hints);
    resolver.Register<Scripts::Game::ISettingsService>(settingsService);
    resolver.Register<GameLifecycle::Data::IProgressSaver>(saver);
    resolver.Register<GameLifecycle::Data::IGameplayUserData>(userData);
    resolver.Register<Scripts::Services::IAlertPopups>(alerts);
    resolver.Register<GameLifecycle::Data::IFreeHintRewards>(freeHints);
    resolver.Register<GameLifecycle::Data::IWordProgressionAnalytics>(wordAnalytics);
    resolver.Register<GameLifecycle::Data::IOnboardingGameAnalytics>(onboarding);
    resolver.Register(notificationHelper);
    resolver.Register(dailyGoals);
}

void CommonGameplayFixture::Load() {
    // Comes first because LoopArgs and the gameplay both copy the `window` pointer, which is null
    // until the screen is open.
    OpenScreen();
    InstanceResolver resolver;
    RegisterLevelServices(resolver, *gameplay);
    gameplay->InjectFrom(resolver);
    // Window and record are set before Init, so the gameplay's getters do not return null while it
    // starts. The record points into `progress`, so what the gameplay writes there shows up in
    // Record().
    gameplay->window = window;
    gameplay->record = &Record();
    gameplay->Init(LoopArgs());
    gameplay->OnLoaded();
    Steps(2);
}

// Enters each of the six letters once: four in CATS, then Y at cell 2 of SAY and E at cell 1 of
// YES. Cells that repeat a letter, such as the S and A of SAY, are not typed separately. Needs a
// loaded level.
void CommonGameplayFixture::SolveAll() {
    // Board words: 3 CATS, 4 SAY, 5 YES; the phrase holds every letter of the clues.
    for (int i = 0; i < 4; ++i) {
        Select(3, i);
        Type(u"CATS"[i]);
    }
    Select(4, 2);
    Type(u'Y');
    Select(5, 1);
    Type(u'E');
}

// Raises the click first and then the button release, which carries the letter. No cell is named,
// so select one beforehand.
void CommonGameplayFixture::Type(char16_t letter) {
    window->KeyboardView()->OnClick().Invoke();
    window->KeyboardView()->OnButtonUp().Invoke(letter);
}

void CommonGameplayFixture::Backspace() {
    window->KeyboardView()->OnBackspaceButtonClick().Invoke();
}

void CommonGameplayFixture::PressHint() {
    window->HintButton()->OnClick().Invoke();
}

void CommonGameplayFixture::Select(int word, int cell) {
    window->InitSelectElement(Word(word), cell);
}

Board::IWordContainer& CommonGameplayFixture::Word(int word) const {
    return *window->AllWordsContainers().at(word);
}

Board::WordLetterView& CommonGameplayFixture::Cell(int word, int cell) const {
    return *Word(word).GetWordView().LetterViews().at(cell);
}

std::vector<std::string> CommonGameplayFixture::TakeSounds() {
    std::vector<std::string> sounds;
    const auto& history = Backend().History();
    // With 2 sounds seen and 5 in the history, this returns entries 2, 3 and 4 and moves the mark
    // to 5; a second call right after returns nothing.
    for (size_t i = _soundsSeen; i < history.size(); ++i)
        sounds.push_back(history[i].clip);
    _soundsSeen = history.size();
    return sounds;
}

std::vector<Orvanta::UI::VibrationType> CommonGameplayFixture::TakeVibrations() {
    // Moves the list out and leaves an empty one behind, so no mark is needed here.
    return std::exchange(vibration->types, {});
}

}  // namespace Client::testing
