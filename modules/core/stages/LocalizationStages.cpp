/*
 * Splits the loading of the texts into a start at 300 and a join at 600, so the stages in between
 * run while the tables load. The two stages share only the static LocalizationManager.
 */
#include "modules/core/stages/LocalizationStages.h"

#include <utility>

#include "core/loader/LoadingPriorities.h"
#include "engine/tasks/Await.h"
#include "ui/localization/LocalizationManager.h"

namespace OrvantaModules::Loading {

using Orvanta::Localizations::LocalizationManager;
using Orvanta::Modules::Base::LoadingPriorities;

InitializeLocalizationLoadingStage::InitializeLocalizationLoadingStage(
    std::shared_ptr<Orvanta::Core::Loading::StartupParametersProvider> startupParametersProvider)
    : _startupParametersProvider(std::move(startupParametersProvider)) {}

int InitializeLocalizationLoadingStage::Priority() const {
    return LoadingPriorities::AfterDataLoaded;
}

// Parameters() is evaluated before the load begins, so unset parameters fail this stage itself,
// unlike a load that fails later.
engine::Task<> InitializeLocalizationLoadingStage::LoadAsync(engine::CancellationToken) {
    // Not awaited: a failing load is logged by the manager, which still ends loaded, so the wait at 600 ends.
    LocalizationManager::Initialize(_startupParametersProvider->Parameters().CurrentLanguage, true).Forget();
    co_return;
}

int WaitForLocalizationLoadingLoadingStage::Priority() const {
    return LoadingPriorities::LocalizationAndFontsLoading;
}

engine::Task<> WaitForLocalizationLoadingLoadingStage::LoadAsync(engine::CancellationToken token) {
    // There is no time limit: if no load was ever started, only cancelling the token ends this
    // wait.
    engine::Task<> loaded = engine::WaitUntil(&LocalizationManager::IsLoaded, token);
    co_await loaded;
}

}  // namespace OrvantaModules::Loading
