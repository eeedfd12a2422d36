/*
 * Starts the data file's read without awaiting it and registers the remote defaults; neither stage
 * suspends or looks at the cancellation token.
 */
#include "ads/engine/data/AdsEngineLoadingStages.h"

#include "ads/engine/data/AdsEngineRemoteInfo.h"

namespace Orvanta::AdsEngine::Loading {

engine::Task<> InitializeAdsEngineDataLoadingStage::LoadAsync(engine::CancellationToken) {
    _dataStore->StartLoad();
    co_return;
}

engine::Task<> AdsEngineRemoteConfigLoadingStage::LoadAsync(engine::CancellationToken) {
    RemoteConfig::RemoteConfigManager::RegisterValues(AdsEngineRemoteInfo::Defaults());
    co_return;
}

}  // namespace Orvanta::AdsEngine::Loading
