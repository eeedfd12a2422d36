#include "app/analytics/AnalyticsManager.h"

#include <utility>

#include "platform/analytics/AnalyticsManager.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Client::Analytics {

using Orvanta::Analytics::AnalyticPlatforms;
using Orvanta::RemoteConfig::CoreModuleRemoteKey;
using Orvanta::RemoteConfig::RemoteConfigManager;

namespace {

std::int32_t CpeNAllLevelsCount() {
    return RemoteConfigManager::GetInt(CoreModuleRemoteKey::cpe_n_all);
}

}  // namespace

AnalyticsManager::AnalyticsManager(std::shared_ptr<Modules::Core::CoreConfig> coreConfig)
    : _coreConfig(std::move(coreConfig)) {}

Orvanta::Analytics::AnalyticsParameters AnalyticsManager::GetParameters() const {
    Orvanta::Analytics::AnalyticsParameters parameters;
    parameters.MainAnalyticsPlatforms = _coreConfig->MainAnalytics;
    parameters.AllAnalyticsPlatforms = _coreConfig->AllAnalytics;
    parameters.CpeNAll = CpeNAllLevelsCount;
    return parameters;
}

void AnalyticsManager::SendCPEnAll(std::int32_t completedLevelsCount) {
    if (completedLevelsCount != CpeNAllLevelsCount())
        return;
    Orvanta::Analytics::EventParameters parameters;
    parameters.Add("triggering_level", completedLevelsCount);
    Orvanta::Analytics::AnalyticsManager::LogOnce(CPE_N_ALL_EVENT, CPE_N_ALL_EVENT, parameters,
                                                  _coreConfig->MainAnalytics | AnalyticPlatforms::Adjust,
                                                  true);
}

}  // namespace Client::Analytics
