/*
 * Runs the tutorial level on top of the common game loop state. Entering starts loading the fact
 * picture, then either begins the level at once or waits for a keyboard type, whose callback
 * begins it with a copied payload. The picture arrives through an event, is kept in _factImage and
 * is handed over in GetWinArgs; it may still be empty there if loading has not ended.
 */
#include "tutorials/states/GameLoopStateTutorial.h"

#include "gameplay/modes/ModesResolve.h"
#include "ui/localization/AppLocalization.h"

namespace Client::GameLifecycle::Tutorials {

namespace {
using ClientMigration::Scripts::UI::Elements::Keyboard::KeyboardView;
using Orvanta::Localizations::AppLocalization;
}  // namespace

void GameLoopStateTutorial::InjectFrom(engine::di::IObjectResolver& resolver) {
    ACommonGameLoopState::InjectFrom(resolver);
    _gameplay = resolver.Resolve<TutorialGameplay>();
    _factImages = resolver.Resolve<Scripts::DataManger::Services::FactImageService>();
    _keyboardTypes = resolver.Resolve<Data::IKeyboardTypeChangeService>();
    _onboarding = Modes::ResolveOptional<ITutorialOnboarding>(resolver);
}

void GameLoopStateTutorial::DoEnter(const Data::GameLoopArgs& payload) {
    _factImage.reset();
    // Removed before it is added, so entering again does not subscribe twice. The subscription
    // also precedes the load, so a picture delivered at once is not missed.
    _factImages->OnFactImageLoaded().Remove(this, &GameLoopStateTutorial::OnFactImageLoaded);
    _factImages->OnFactImageLoaded().Add(this, &GameLoopStateTutorial::OnFactImageLoaded);
    _factImages->GetTutorialFactImageAsync().Forget();
    if (payload.IsKeyboardInitialized) {
        ACommonGameLoopState::DoEnter(payload);
        return;
    }
    WaitForKeyboardType(payload);
}

void GameLoopStateTutorial::WaitForKeyboardType(const Data::GameLoopArgs& payload) {
    if (_onboarding)
        _onboarding->SendKeyboardShowOnTutorial(AppLocalization::CurrentLanguage());
    _keyboardTypes->OpenChangeKeyboardTypePopup(std::nullopt);
    // The callback outlives this call, so it copies the payload and holds the keyboard by a
    // reference that turns empty if the view is destroyed first.
    engine::Ref<KeyboardView> keyboard(payload.GameWindow ? payload.GameWindow->KeyboardView() : nullptr);
    _keyboardTypes->OnChangeKeyboardTypeButtonClicked().Add(
        [this, payload, keyboard](Data::IKeyboardTypeChangeService::KeyboardType type) {
            if (KeyboardView* view = keyboard.Get()) {
                view->GetGameObject().SetActive(true);
                _keyboardTypes->InitKeyboard(*view, type);
            }
            _keyboardTypes->RemoveListeners();
            // The state may have been left while the popup was open; the choice is then applied to
            // the keyboard, but no level starts.
            if (!IsActive())
                return;
            Data::GameLoopArgs ready = payload;
            ready.IsKeyboardInitialized = true;
            ACommonGameLoopState::DoEnter(ready);
            if (_onboarding)
                _onboarding->SendKeyboardActionOnTutorial(type, AppLocalization::CurrentLanguage());
        });
}

void GameLoopStateTutorial::DoExit() {
    ACommonGameLoopState::DoExit();
    // Remove reports whether this state was subscribed, so an exit without a matching enter
    // cancels no load.
    if (_factImages->OnFactImageLoaded().Remove(this, &GameLoopStateTutorial::OnFactImageLoaded))
        _factImages->CancelLoading();
}

Data::WinArgs GameLoopStateTutorial::GetWinArgs() {
    Data::WinArgs args = ACommonGameLoopState::GetWinArgs();
    args.FactImageTexture = _factImage;
    args.IsTutorial = true;
    return args;
}

}  // namespace Client::GameLifecycle::Tutorials
