/*
 * Repeats the server-dependent start after the game has started, but only when the language was
 * chosen in this session; otherwise the stage does nothing.
 */
#include "app/loading/FirstLaunchInitServerDependedServicesStage.h"

#include "app/loading/CheckSupportedLanguageStage.h"
#include "core/loader/LoadingPriorities.h"

namespace Client::Loading {

int FirstLaunchInitServerDependedServicesStage::Priority() const {
    return Orvanta::Modules::Base::LoadingPriorities::AfterGameStarted;
}

engine::Task<> FirstLaunchInitServerDependedServicesStage::LoadAsync(engine::CancellationToken) {
    if (CheckSupportedLanguageStage::CHOSEN_ON_THIS_SESSION()) {
        LoadNotifications();
        // Not awaited, so the stage ends without waiting for the services.
        StartServicesAsync().Forget();
    }
    co_return;
}

}  // namespace Client::Loading
