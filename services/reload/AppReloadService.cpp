#include "services/reload/AppReloadService.h"

#include <chrono>
#include <exception>

#include "data/models/ClassName.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/tasks/Await.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "services/reload/GlobalReinitService.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Services::Reload {

using Orvanta::Localizations::AppLocalization;
using Orvanta::Localizations::SystemLanguageOrvanta;
using Orvanta::RemoteConfig::RemoteConfigManager;
using Orvanta::UI::BaseWindow;

AppReloadService::AppReloadService(
    std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager,
    std::shared_ptr<Scripts::DataManger::Services::UserDataService> userDataService,
    std::shared_ptr<ILoadingWindowOpener> loadingWindowOpener)
    : _windowsManager(windowsManager.get()),
      _userDataService(std::move(userDataService)),
      _loadingWindowOpener(std::move(loadingWindowOpener)) {}

void AppReloadService::ReinitAfterChangeLanguage(SystemLanguageOrvanta lang) {
    const SystemLanguageOrvanta previous = AppLocalization::CurrentLanguage();
    engine::Ref<BaseWindow> loadingWindow = OpenLoadingWindow();
    CloseAllWindowsFast();
    ChangeLanguage(lang, previous, loadingWindow).Forget();
}

void AppReloadService::SimulateNewSession() {
    if (_userDataService->TutorialCompleted())
        ReloadAfterNewSession().Forget();
    else
        TutorialReloadAfterNewSession().Forget();
}

engine::Task<> AppReloadService::ChangeLanguage(SystemLanguageOrvanta lang, SystemLanguageOrvanta previous,
                                                engine::Ref<BaseWindow> loadingWindow) {
    const bool landed = co_await ReinitAllApp(lang);
    if (!landed) {
        engine::Log::Info("[AppReloadService] The game goes back to " +
                          AppLocalization::GetLanguageString(previous));
        co_await ReinitAllApp(previous);
    }
    CloseLoadingWindow(loadingWindow);
    _onAppReInit.Invoke();
    if (!landed)
        _onLanguageChangeFailed.Invoke(lang);
}

engine::Task<bool> AppReloadService::ReinitAllApp(SystemLanguageOrvanta lang) {
    // The texts first, so that what the services and the menu write from the tables is in the language.
    try {
        co_await AppLocalization::SetCurrentLanguageAsync(lang);
    } catch (const std::exception& error) {
        engine::Log::Error("[AppReloadService] The texts could not switch: " + std::string(error.what()));
    }
    const std::string language = AppLocalization::GetLanguageString(lang);
    for (const std::shared_ptr<IGlobalReInitable>& entity : GlobalReinitService::ReinitableEntities()) {
        const IGlobalReInitable& reinitable = *entity;
        const std::string name = Orvanta::Core::DataModel::ShortClassName(typeid(reinitable));
        try {
            co_await entity->ReInit(lang);
        } catch (const ContentUnavailableError& error) {
            engine::Log::Warning("[AppReloadService] " + name + " cannot work in " + language +
                                 " now: " + error.what());
            co_return false;
        } catch (const std::exception& error) {
            engine::Log::Error("[AppReloadService] " + name + " could not re-initialise for " + language +
                               ": " + error.what());
            co_return false;
        }
    }
    co_return true;
}

engine::Task<> AppReloadService::ReloadAfterNewSession() {
    co_await engine::NextFrame();
    engine::Ref<BaseWindow> loadingWindow = OpenLoadingWindow();
    CloseAllWindowsFast();
    if (!co_await WaitWithLoadingWindow(loadingWindow))
        co_return;
    CloseLoadingWindow(loadingWindow);
    RemoteConfigManager::FetchRemote();
    _onAppReloadAfterNewSession.Invoke();
}

engine::Task<> AppReloadService::TutorialReloadAfterNewSession() {
    co_await engine::NextFrame();
    engine::Ref<BaseWindow> loadingWindow = OpenLoadingWindow();
    _onTutorialReloadBeforeNewSession.Invoke();
    if (!co_await WaitWithLoadingWindow(loadingWindow))
        co_return;
    CloseLoadingWindow(loadingWindow);
    _onTutorialReloadAfterNewSession.Invoke();
    RemoteConfigManager::FetchRemote();
}

engine::Ref<BaseWindow> AppReloadService::OpenLoadingWindow() {
    return _loadingWindowOpener->OpenLoadingWindow(*_windowsManager);
}

void AppReloadService::CloseAllWindowsFast() {
    _windowsManager->CloseAllWindowsFast();
    _windowsManager->CloseAllPopUpsFast();
}

void AppReloadService::CloseLoadingWindow(const engine::Ref<BaseWindow>& loadingWindow) {
    if (loadingWindow)
        _windowsManager->Close(loadingWindow.Get());
}

engine::Task<bool> AppReloadService::WaitWithLoadingWindow(engine::Ref<BaseWindow> loadingWindow) {
    engine::CancellationToken destroyed =
        loadingWindow ? loadingWindow->GetCancellationTokenOnDestroy() : engine::CancellationToken();
    try {
        co_await engine::Delay(std::chrono::milliseconds(NEW_SESSION_WAIT_MS), engine::DelayType::DeltaTime,
                               destroyed);
    } catch (const engine::OperationCanceledException&) {
        if (!loadingWindow)
            co_return false;
        throw;
    }
    co_return true;
}

}  // namespace Client::Services::Reload
