/*
 * Measures by the clock how long the application was paused and raises OnNewSession on the return
 * when that exceeds the remote timeout.
 */
#include "ads/engine/services/AdsSessionWatcher.h"

#include "ads/engine/data/AdsEngineRemoteInfo.h"

namespace Orvanta::AdsEngine {

using RemoteConfig::RemoteConfigManager;

void AdsSessionWatcher::Log(const std::string& message) {
    if (_logger)
        _logger->Log(message);
}

void AdsSessionWatcher::HandlePause(bool paused) {
    Log(std::string("[Ads session] paused: ") + (paused ? "true" : "false"));
    if (paused) {
        _lastPause = engine::DateTime::Now();
        Log("[Ads session] last pause " + _lastPause.ToString("u"));
        return;
    }
    if (!RemoteConfigManager::FetchedAndActivated())
        return;
    const int timeout = RemoteConfigManager::GetInt(AdsEngineRemoteKey::ads_session_timeout);
    const double away = (engine::DateTime::Now() - _lastPause).TotalSeconds();
    Log("[Ads session] " + std::to_string(static_cast<long long>(away)) +
        " s since the last pause, timeout " + std::to_string(timeout) + " s");
    // Strictly longer: 60 s away with a timeout of 60 starts nothing. The log above truncates, so
    // 60.4 s is logged as 60 but does start a session.
    if (away > timeout)
        OnNewSession();
    // Moves the mark to the resume, so a second resume without a pause does not count the same
    // absence again.
    _lastPause = engine::DateTime::Now();
}

}  // namespace Orvanta::AdsEngine
