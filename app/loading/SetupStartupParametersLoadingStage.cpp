/*
 * Gathers the start-up values in one local object and hands it to the shared provider in a single
 * call at the end, so readers get the values together. Nothing is awaited, so the load is complete
 * when LoadAsync returns.
 */
#include "app/loading/SetupStartupParametersLoadingStage.h"

#include <utility>

#include "app/remoteconfig/MigratedRemoteDefaults.h"
#include "core/loader/LoadingPriorities.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Loading {

using Orvanta::RemoteConfig::CoreModuleRemoteKey;
using Orvanta::RemoteConfig::RemoteConfigManager;

SetupStartupParametersLoadingStage::SetupStartupParametersLoadingStage(
    std::shared_ptr<Orvanta::Core::Loading::StartupParametersProvider> startupParametersProvider,
    std::shared_ptr<RemoteConfig::RemoteInfo> remoteInfo)
    : _startupParametersProvider(std::move(startupParametersProvider)), _remoteInfo(std::move(remoteInfo)) {}

int SetupStartupParametersLoadingStage::Priority() const {
    return Orvanta::Modules::Base::LoadingPriorities::BeforeDataLoading;
}

engine::Task<> SetupStartupParametersLoadingStage::LoadAsync(engine::CancellationToken) {
    Orvanta::Core::Loading::StartupParameters parameters;
    parameters.CurrentLanguage = Orvanta::Localizations::AppLocalization::CurrentLanguage();
    // Has to come before Defaults() is read below, or the table would be prepared without the kept
    // values.
    RemoteConfig::MigratedRemoteDefaults::ApplyKept(*_remoteInfo);
    parameters.RemoteDefaults = RemoteConfigManager::PrepareParameters(_remoteInfo->Defaults());
    // A function instead of a number, so a later remote value is still seen. It captures nothing
    // and can outlive this stage.
    parameters.CmpDays = [] { return RemoteConfigManager::GetInt(CoreModuleRemoteKey::cmp_tcf_days); };
    _startupParametersProvider->SetParameters(std::move(parameters));
    co_return;
}

}  // namespace Client::Loading
