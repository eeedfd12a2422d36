#include "gameplay/lives/LivesController.h"

#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Orvanta::Core::Lives {

using RemoteConfig::CoreModuleRemoteKey;
using RemoteConfig::RemoteConfigManager;

void LivesController::Initialize() {
    ReadConfiguration();
    if (!RemoteConfigManager::FetchedAndActivated()) {
        RemoteConfigManager::OnFetchComplete().Add(this, &LivesController::OnFetchComplete);
        _isFollowingFetches = true;
    }
}

void LivesController::Dispose() {
    if (_isFollowingFetches)
        RemoteConfigManager::OnFetchComplete().Remove(this, &LivesController::OnFetchComplete);
    _isFollowingFetches = false;
}

void LivesController::ReadConfiguration() {
    _isEnabled = RemoteConfigManager::GetBool(CoreModuleRemoteKey::lives_enable);
    if (!_isEnabled)
        return;
    _defaultCount = RemoteConfigManager::GetInt(CoreModuleRemoteKey::max_lives);
    _restoreTime = RemoteConfigManager::GetInt(CoreModuleRemoteKey::lives_restore_time);
}

void LivesController::OnFetchComplete(bool success) {
    ReadConfiguration();
}

}  // namespace Orvanta::Core::Lives
