/*
 * Settles the game language at start-up and leaves at once when one is already stored. Otherwise a
 * supported device language is taken directly, or the language window opens and the choice arrives
 * through its event. Both ways end in ChooseLanguage, which sets the two fields the waiting
 * coroutine polls. The window's handler captures this, so Dispose has to run before the stage is
 * destroyed.
 */
#include "app/loading/CheckSupportedLanguageStage.h"

#include <stdexcept>
#include <utility>

#include "app/loading/ClientLoadingPriorities.h"
#include "core/loader/ASplashView.h"
#include "core/tools/StatusBarWrapper.h"
#include "engine/loop/App.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tasks/Await.h"
#include "engine/ui/Canvas.h"
#include "services/reload/GlobalReinitService.h"
#include "ui/localization/AppLocalization.h"
#include "ui/localization/LocalizationManager.h"

namespace Client::Loading {

using Orvanta::Localizations::AppLocalization;
using Orvanta::Localizations::LocalizationManager;
using Orvanta::Localizations::SystemLanguageOrvanta;

namespace {
// Kept in the App's local storage and not in a static variable, so a new App starts with false
// again.
struct FirstLaunch {
    bool chosenOnThisSession = false;
};

FirstLaunch& FirstLaunchState() {
    return engine::App::Current().Local<FirstLaunch>();
}

// The splash still covers the screen while the start-up waits for the choice, so the window is lifted over
// it.
void DrawAboveTheSplash(Client::Windows::SelectLanguageWindow& window) {
    auto* splash =
        engine::App::Current().Scenes().FindObjectOfType<Orvanta::Modules::Loader::UI::ASplashView>();
    auto* splashCanvas = splash ? splash->GetGameObject().GetComponent<engine::ui::Canvas>() : nullptr;
    // Only a window level with the splash or below it is raised: with the splash at 10, a window
    // at 10 or 3 goes to 11, while one at 12 stays. Without a splash or its canvas the order is
    // left alone.
    if (splashCanvas && window.SortingOrder() <= splashCanvas->RenderSortingOrder())
        window.SetSortingOrder(splashCanvas->RenderSortingOrder() + 1);
}
}  // namespace

CheckSupportedLanguageStage::CheckSupportedLanguageStage(
    std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager,
    std::shared_ptr<Analytics::WindowsAnalyticsService> windowsAnalyticsService)
    : _windowsManager(std::move(windowsManager)),
      _windowsAnalyticsService(std::move(windowsAnalyticsService)) {}

bool CheckSupportedLanguageStage::CHOSEN_ON_THIS_SESSION() {
    return FirstLaunchState().chosenOnThisSession;
}

int CheckSupportedLanguageStage::Priority() const {
    return ClientLoadingPriorities::CHECK_SUPPORTED_LANGUAGE_BEFORE_LOADING_GAME_SCENE;
}

engine::Task<> CheckSupportedLanguageStage::LoadAsync(engine::CancellationToken token) {
    if (engine::PlayerPrefs::HasKey(AppLocalization::LANGUAGE_PREFS_KEY))
        co_return;
    // Set before a language is picked, so it is also true when the device's language fits and no
    // window appears.
    FirstLaunchState().chosenOnThisSession = true;
    _deviceLanguage = LocalizationManager::GetDeviceLanguage();
    if (auto supported = AppLocalization::TryGetSupportedLanguage(_deviceLanguage)) {
        ChooseLanguage(*supported);
        // When the localisation has switched already, the stage ends here, without the wait and
        // without re-initialising the services below.
        if (LocalizationManager::CurrentLanguage() == *supported)
            co_return;
    } else {
        Orvanta::Core::Tools::StatusBarWrapper::SetActive(true, Orvanta::Core::Tools::StatusBarTheme::Black);
        _window = _windowsManager->GetWindow<Windows::SelectLanguageWindow>();
        if (!_window)
            throw std::runtime_error("The language window has no template, so no language can be chosen.");
        // Subscribed before the window opens, so no choice can be missed. The id is kept for
        // Dispose.
        _windowHandler = _window->OnChooseLanguage.Add(
            [this](SystemLanguageOrvanta language) { OnPopupLanguageChosen(language); });
        _window->Initialize();
        _windowsManager->Open(*_window.Get());
        DrawAboveTheSplash(*_window.Get());
    }
    // Both conditions are needed. Until a choice is made, _currentLanguage holds its default
    // value, which could happen to equal the active language, so _isClosed guards that time; the
    // comparison then waits for the switch itself.
    co_await engine::WaitUntil(
        [this] { return _isClosed && LocalizationManager::CurrentLanguage() == _currentLanguage; }, token);
    for (const auto& entity : Services::Reload::GlobalReinitService::ReinitableEntities())
        co_await entity->ReInit(AppLocalization::CurrentLanguage());
}

void CheckSupportedLanguageStage::Dispose() {
    // The reference is empty when the window was never needed, and then there is no handler to
    // remove.
    if (auto* window = _window.Get())
        window->OnChooseLanguage.Remove(_windowHandler);
    _window = nullptr;
}

void CheckSupportedLanguageStage::ChooseLanguage(SystemLanguageOrvanta language) {
    _currentLanguage = language;
    AppLocalization::SetCurrentLanguage(language);
    _isClosed = true;
}

void CheckSupportedLanguageStage::OnPopupLanguageChosen(SystemLanguageOrvanta language) {
    _windowsAnalyticsService->SendLanguageUpdateOnStart(_deviceLanguage, language);
    ChooseLanguage(language);
}

}  // namespace Client::Loading
