/*
 * Prepares a word level from loading to the start of the game loop. DoEnter starts the base's
 * preparation, in which LoadDataAsync turns the variant's level into Level and Prepared, and
 * OpenGameWindow fills the screen from them and asks for an interstitial. The ad's callback goes
 * to HandOver, which opens the screen and enters AGameLoopState. Callbacks can arrive late, so
 * each preparation has a number in _preparation, and IsCurrent rejects work that belongs to an
 * older one or to a state no longer active.
 */
#include "gameplay/common/ACommonPrepareState.h"

#include <utility>

#include "gametools/GameConstants.h"
#include "engine/text/Format.h"
#include "gameplay/lifecycle/states/AGameLoopState.h"
#include "keyboard/data/KeyboardData.h"
#include "ui/localization/AppLocalization.h"
#include "ui/screen/Screen.h"

namespace Client::GameLifecycle::AStates {

namespace {

using ClientMigration::Scripts::KeyboardData;
using Orvanta::Localizations::AppLocalization;

// The last registration counts; none is none.
template <class T>
std::shared_ptr<T> Optional(engine::di::IObjectResolver& resolver) {
    auto all = resolver.ResolveAll<T>();
    return all.empty() ? nullptr : all.back();
}

}  // namespace

ACommonPrepareState::ACommonPrepareState(Orvanta::Core::GameLifecycle::Gameplay::Scope scope)
    : APrepareState(scope), _cachedLockTypes(std::make_shared<std::set<Scripts::Data::LockType>>()) {}

void ACommonPrepareState::InjectFrom(engine::di::IObjectResolver& resolver) {
    APrepareState::InjectFrom(resolver);
    AdsController = resolver.Resolve<Orvanta::Ads::IAdsController>();
    HintCurrency = resolver.Resolve<::Client::Currencies::DefaultHintCurrencyManager>();
    UserDataSource = resolver.Resolve<Data::IUserDataSource>();
    _tutorialLockTypes = Optional<Data::ITutorialLockTypes>(resolver);
    _freeHints = Optional<Data::IFreeHintAvailability>(resolver);
}

int ACommonPrepareState::CountOfSymbolsInRow() const {
    return Orvanta::UI::Screen::IsTablet() ? 21 : 16;
}

ACommonPrepareState::FontSize ACommonPrepareState::ThemeFontSize() const {
    return UserDataSource->UserData().fontsize();
}

void ACommonPrepareState::DoEnter(const Data::StartArgs& payload) {
    WindowsManager->CloseAllPopUpsFast();
    // A new number makes callbacks still pending from an earlier preparation stale. It has to
    // change before PrepareInternalAsync, which may reach OpenGameWindow and capture it within the
    // same call.
    ++_preparation;
    _readyToStart = false;
    // The data is at hand, so this runs at once up to the interstitial (and, with nothing to show and a
    // forced new game, into the game loop).
    PrepareInternalAsync(payload).Forget();
    // A level that could not be prepared keeps its saved progress as it was.
    if (_readyToStart)
        SetLevelStartedAndSave();
}

// The order matters: the context is set before the level is asked for, and the board is made
// before the variant fills in its fields. A throw here leaves _readyToStart false, so DoEnter
// saves nothing.
engine::Task<> ACommonPrepareState::LoadDataAsync(const Data::StartArgs& payload) {
    SetContextData();
    const com::orvanta::quintavo::ThemeLevel* level = GetLevel();
    if (!level)
        throw Data::LevelPreparationError(
            engine::Format("Level {0} cannot be prepared: no level was delivered", payload.LevelId));
    Level = *level;
    // Prepare also adds the level's lock types to the shared set, so the set is passed on only
    // afterwards.
    Prepared = Data::LevelPreparation::Prepare(Level, CountOfSymbolsInRow(), SolutionSpaceWidth(),
                                               *_cachedLockTypes);
    if (_tutorialLockTypes)
        _tutorialLockTypes->SetCachedLockTypes(_cachedLockTypes);
    SetDataAfterPrepareLevelData(payload);
    co_return;
}

void ACommonPrepareState::OpenGameWindow(const Data::StartArgs& payload) {
    namespace Placement = GameConstants::AdsPlacement;
    Data::IGameWindow& window = GetGameWindow();
    window.Initialize(Level, Prepared.LevelData, Prepared.CountOfLetters, ThemeFontSize(), ThemeTitle());
    KeyboardView* keyboard = window.KeyboardView();
    // False both when the window has no keyboard view and when the player has stored no type for a
    // language that needs one.
    const bool keyboardReady = keyboard && TryToInitKeyboard(*keyboard);

    const std::int32_t hints = HintCurrency->Get();
    window.SetHintBadgeText(hints == 0 ? "Ad" : std::to_string(hints));
    window.SetFreeHintBadgeActive(_freeHints && _freeHints->IsFreeHintAvailable());

    // The progress is read before DoEnter marks the level as started, so a first start still
    // counts as "level_start". Missing progress counts as a first start too.
    const auto* progress = Scope().Context().LevelProgressData();
    const char* placement =
        progress && progress->IsInProgress() ? Placement::ContinueGame : Placement::LevelStart;
    // The callback needs its own copy of the number; reading the member when the ad closes would
    // compare it with itself.
    const std::uint64_t preparation = _preparation;
    _readyToStart = true;
    AdsController->ShowInterstitial(
        placement,
        [this, payload, &window, keyboardReady, preparation](bool) {
            HandOver(payload, window, keyboardReady, preparation);
        },
        false);
    if (!keyboardReady && keyboard)
        keyboard->GetGameObject().SetActive(false);
}

void ACommonPrepareState::HandOver(const Data::StartArgs& payload, Data::IGameWindow& window,
                                   bool keyboardReady, std::uint64_t preparation) {
    using Orvanta::Core::GameLifecycle::Gameplay::States::AGameLoopState;
    // An interstitial that closes after the level was left, or prepared again, opens nothing.
    if (!IsCurrent(preparation))
        return;
    Data::GameLoopArgs args;
    args.IsKeyboardInitialized = keyboardReady;
    args.Words = Prepared.Words;
    args.Level = Level;
    args.LevelData = Prepared.LevelData;
    args.LettersMapping = Prepared.LettersMapping;
    args.GameWindow = &window;
    if (payload.IsForceNewGame) {
        WindowsManager->OpenFast(window.Window());
        EnterState<AGameLoopState>(args);
        return;
    }
    // The level may be left while the screens change, so the number is checked again on
    // completion. The forced path above enters the loop in the same call and needs no second
    // check.
    WindowsManager->ReplaceCurrent(window.Window()).OnComplete([this, args, preparation] {
        if (IsCurrent(preparation))
            EnterState<AGameLoopState>(args);
    });
}

bool ACommonPrepareState::TryToInitKeyboard(KeyboardView& keyboardView) const {
    const auto language = AppLocalization::CurrentLanguage();
    const std::string code = AppLocalization::GetLanguageString(language);
    if (!KeyboardData::LANGUAGES_KEYBOARD_TYPE_MAPPING().contains(language)) {
        keyboardView.Init(KeyboardData::GetKeyboardSymbols(code));
        return true;
    }
    const auto& types = UserDataSource->UserData().keyboardtypes();
    // The stored types are keyed by the language's integer value. French with AZERTY stored gets a
    // keyboard starting with "A"; French with nothing stored returns false.
    const auto stored = types.find(static_cast<std::int32_t>(language));
    if (stored == types.end())
        return false;
    keyboardView.Init(KeyboardData::GetKeyboardSymbols(code, stored->second));
    return true;
}

}  // namespace Client::GameLifecycle::AStates
