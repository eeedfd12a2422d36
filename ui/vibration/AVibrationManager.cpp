/*
 * Keeps the vibration setting and lets requests through to the device class only while it is on.
 * Init must run before the setting means anything, as it starts as off.
 */
#include "ui/vibration/AVibrationManager.h"

#include "core/tools/PlayerPrefsExtensions.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Orvanta::UI {

using Core::Tools::Extensions::PlayerPrefsExtensions;

void AVibrationManager::Init() {
    // Tests for the key, not its value, so a stored "off" also counts as a choice and the remote
    // value is not read.
    if (engine::PlayerPrefs::HasKey(VIBRATION_ENABLED_KEY))
        _enabledSettings = PlayerPrefsExtensions::GetBool(VIBRATION_ENABLED_KEY);
    else
        _enabledSettings =
            RemoteConfig::RemoteConfigManager::GetBool(RemoteConfig::CoreModuleRemoteKey::vibration);
}

// Writes the key at once, so from the next Init on the remote value no longer counts.
void AVibrationManager::SetEnabledSettings(bool value) {
    _enabledSettings = value;
    PlayerPrefsExtensions::SetBool(VIBRATION_ENABLED_KEY, value);
}

void AVibrationManager::VibrateIfSupportAndEnabled(VibrationType type) {
    if (_enabledSettings)
        Vibrate(type);
}

void AVibrationManager::VibrateIfSupportAndEnabled(std::int64_t duration, std::int32_t amplitude) {
    if (_enabledSettings)
        Vibrate(duration, amplitude);
}

void AVibrationManager::VibrateIfSupportAndEnabled(const std::vector<std::int64_t>& timings,
                                                   std::int32_t repeat) {
    if (_enabledSettings)
        CreateWaveform(timings, repeat);
}

}  // namespace Orvanta::UI
