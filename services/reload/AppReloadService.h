#pragma once

#include <memory>
#include <tuple>

#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/tasks/Task.h"
#include "model/SystemLanguageOrvanta.h"
#include "services/reload/ILoadingWindowOpener.h"
#include "services/user/UserDataService.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Services::Reload {

// Rebuilds the running game's state without a restart: after a change of language, behind the loading
// window, the texts switch and every service registered with GlobalReinitService re-initialises in
// registration order, each awaited before the next; after a new session the loading window shows for half a
// second of game time, the remote configuration is fetched again and the start-up stages are told to
// refresh. During the tutorial the new-session reload leaves the open windows alone. Main thread only.
class AppReloadService {
  public:
    using Dependencies = std::tuple<Orvanta::UI::WindowsManager,
                                    Scripts::DataManger::Services::UserDataService, ILoadingWindowOpener>;

    static constexpr int NEW_SESSION_WAIT_MS = 500;

    AppReloadService(std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager,
                     std::shared_ptr<Scripts::DataManger::Services::UserDataService> userDataService,
                     std::shared_ptr<ILoadingWindowOpener> loadingWindowOpener);

    // Shows the loading window, closes every full-screen window and pop-up at once, switches the game
    // language, waits for its texts and re-initialises the services. A service that cannot work in the new
    // language (its content cannot be had) fails its re-initialisation: that is logged with its type, and the
    // previous language is switched back and re-initialised in the same way, so the game goes on as before
    // the switch. Either way the loading window closes and OnAppReInit is raised; a switch that did not land
    // then raises OnLanguageChangeFailed with the language asked for.
    void ReinitAfterChangeLanguage(Orvanta::Localizations::SystemLanguageOrvanta lang);
    // The ordinary reload once the tutorial is completed, the tutorial reload before; neither is awaited.
    void SimulateNewSession();

    engine::Event<>& OnAppReInit() { return _onAppReInit; }
    engine::Event<>& OnAppReloadAfterNewSession() { return _onAppReloadAfterNewSession; }
    engine::Event<>& OnTutorialReloadBeforeNewSession() { return _onTutorialReloadBeforeNewSession; }
    engine::Event<>& OnTutorialReloadAfterNewSession() { return _onTutorialReloadAfterNewSession; }
    engine::Event<Orvanta::Localizations::SystemLanguageOrvanta>& OnLanguageChangeFailed() {
        return _onLanguageChangeFailed;
    }

  private:
    engine::Task<> ChangeLanguage(Orvanta::Localizations::SystemLanguageOrvanta lang,
                                  Orvanta::Localizations::SystemLanguageOrvanta previous,
                                  engine::Ref<Orvanta::UI::BaseWindow> loadingWindow);
    // Switches the texts to the language, then re-initialises every registered service in turn; false at the
    // first that fails, which is logged.
    engine::Task<bool> ReinitAllApp(Orvanta::Localizations::SystemLanguageOrvanta lang);
    engine::Task<> ReloadAfterNewSession();
    engine::Task<> TutorialReloadAfterNewSession();
    engine::Ref<Orvanta::UI::BaseWindow> OpenLoadingWindow();
    void CloseAllWindowsFast();
    void CloseLoadingWindow(const engine::Ref<Orvanta::UI::BaseWindow>& loadingWindow);
    // Half a second of game time; false when the loading window was destroyed meanwhile.
    engine::Task<bool> WaitWithLoadingWindow(engine::Ref<Orvanta::UI::BaseWindow> loadingWindow);

    engine::Ref<Orvanta::UI::WindowsManager> _windowsManager;
    std::shared_ptr<Scripts::DataManger::Services::UserDataService> _userDataService;
    std::shared_ptr<ILoadingWindowOpener> _loadingWindowOpener;
    engine::Event<> _onAppReInit;
    engine::Event<> _onAppReloadAfterNewSession;
    engine::Event<> _onTutorialReloadBeforeNewSession;
    engine::Event<> _onTutorialReloadAfterNewSession;
    engine::Event<Orvanta::Localizations::SystemLanguageOrvanta> _onLanguageChangeFailed;
};

}  // namespace Client::Services::Reload
