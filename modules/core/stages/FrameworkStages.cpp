/*
 * Starts the data manager at 100 and five framework services at 300, each through a static call
 * and without waiting, so a stage's task is finished when LoadAsync returns. The five at 300 take
 * nothing from one another here, and their equal priorities state no order among them.
 */
#include "modules/core/stages/FrameworkStages.h"

#include <utility>

#include "core/loader/LoadingPriorities.h"
#include "core/tools/CultureDefaults.h"
#include "core/tools/EngineMainThreadDispatcher.h"
#include "core/tools/MainTimer.h"
#include "core/tools/StatusBarWrapper.h"
#include "core/tools/VersionManager.h"
#include "data/providers/DM.h"

namespace OrvantaModules::Loading {

using Orvanta::Modules::Base::LoadingPriorities;
namespace Tools = Orvanta::Core::Tools;

int InitializeDataManagerLoadingStage::Priority() const {
    // The localisation starts loading its tables at 300 and needs the data manager for that, so
    // this has to come earlier.
    return LoadingPriorities::BeforeDataLoading;
}

engine::Task<> InitializeDataManagerLoadingStage::LoadAsync(engine::CancellationToken) {
    Orvanta::Core::DataManager::DM::Initialize();
    co_return;
}

int InitializeDefaultCultureInfoLoadingStage::Priority() const {
    return LoadingPriorities::AfterDataLoaded;
}

engine::Task<> InitializeDefaultCultureInfoLoadingStage::LoadAsync(engine::CancellationToken) {
    // Keeps the formatting of numbers and dates from following the device's region on threads that
    // set no culture of their own.
    Tools::CultureDefaults::UseInvariantCulture();
    co_return;
}

int InitializeStatusBarWrapperLoadingStage::Priority() const {
    return LoadingPriorities::AfterDataLoaded;
}

engine::Task<> InitializeStatusBarWrapperLoadingStage::LoadAsync(engine::CancellationToken) {
    Tools::StatusBarWrapper::Initialize();
    // The bar starts out hidden; the call takes a theme all the same, so Light is passed along.
    Tools::StatusBarWrapper::SetActive(false, Tools::StatusBarTheme::Light);
    co_return;
}

int InitializeEngineThreadDispatcherLoadingStage::Priority() const {
    return LoadingPriorities::AfterDataLoaded;
}

engine::Task<> InitializeEngineThreadDispatcherLoadingStage::LoadAsync(engine::CancellationToken) {
    Tools::EngineMainThreadDispatcher::Ensure();
    co_return;
}

int InitializeMainTimerLoadingStage::Priority() const {
    return LoadingPriorities::AfterDataLoaded;
}

engine::Task<> InitializeMainTimerLoadingStage::LoadAsync(engine::CancellationToken) {
    Tools::MainTimer::Ensure();
    co_return;
}

InitializeVersionManagerLoadingStage::InitializeVersionManagerLoadingStage(
    std::shared_ptr<::Modules::Core::CoreConfig> config)
    : _config(std::move(config)) {}

int InitializeVersionManagerLoadingStage::Priority() const {
    return LoadingPriorities::AfterDataLoaded;
}

engine::Task<> InitializeVersionManagerLoadingStage::LoadAsync(engine::CancellationToken) {
    // AppVersion is read when the stage runs, not when it is made, so a change to the shared
    // configuration in between still counts.
    Tools::VersionManager::Initialize(_config->AppVersion, false);
    co_return;
}

}  // namespace OrvantaModules::Loading
