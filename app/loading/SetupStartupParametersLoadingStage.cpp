#include "app/loading/SetupStartupParametersLoadingStage.h"

#include <memory>
#include <utility>

#include "core/loader/LoadingPriorities.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Loading {

using Orvanta::RemoteConfig::CoreModuleRemoteKey;
using Orvanta::RemoteConfig::RemoteConfigManager;
using Orvanta::RemoteConfig::RemoteConfigValue;

namespace {

// The game's own remote keys that are read so far: the starting amounts of the two hint balances.
Orvanta::RemoteConfig::RemoteDefaults GameRemoteDefaults() {
    return {{"freeHints", std::make_shared<RemoteConfigValue>(5, "freeHints")},
            {"freeFiftyFifty", std::make_shared<RemoteConfigValue>(3, "freeFiftyFifty")}};
}

}  // namespace

SetupStartupParametersLoadingStage::SetupStartupParametersLoadingStage(
    std::shared_ptr<Orvanta::Core::Loading::StartupParametersProvider> startupParametersProvider)
    : _startupParametersProvider(std::move(startupParametersProvider)) {}

int SetupStartupParametersLoadingStage::Priority() const {
    return Orvanta::Modules::Base::LoadingPriorities::BeforeDataLoading;
}

engine::Task<> SetupStartupParametersLoadingStage::LoadAsync(engine::CancellationToken) {
    Orvanta::Core::Loading::StartupParameters parameters;
    parameters.CurrentLanguage = Orvanta::Localizations::AppLocalization::CurrentLanguage();
    parameters.RemoteDefaults = GameRemoteDefaults();
    parameters.CmpDays = [] { return RemoteConfigManager::GetInt(CoreModuleRemoteKey::cmp_tcf_days); };
    _startupParametersProvider->SetParameters(std::move(parameters));
    co_return;
}

}  // namespace Client::Loading
