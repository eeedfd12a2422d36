#pragma once

#include <memory>

#include "engine/platform/Vibrator.h"
#include "ui/vibration/AVibrationManager.h"

namespace Orvanta::UI {

// The vibration service over the device's vibrator: effects from API level 26 on, the legacy calls before.
// Made with the App's vibrator; a failure of the device's answers while it is made is passed on.
class VibrationManagerAndroid : public AVibrationManager {
  public:
    static constexpr int k_ModernAPIVersion = 26;

    VibrationManagerAndroid();

    bool IsSupport() const override { return true; }
    bool HasVibrator() const { return s_HasVibrator; }
    bool HasAmplitudeControl() const { return s_HasAmplitudeControl; }
    bool UsesModernApi() const { return s_UseModernAPI; }
    void Cancel();

    // The presets; a value outside the list does nothing.
    void Vibrate(VibrationType type) override;
    // An amplitude of -1 is the device's default; without effects the amplitude is dropped.
    void Vibrate(std::int64_t duration, std::int32_t amplitude) override;
    void CreateWaveform(const std::vector<std::int64_t>& timings, std::int32_t repeat) override;
    // Without effects the amplitudes are dropped.
    void CreateWaveform(const std::vector<std::int64_t>& timings, const std::vector<std::int32_t>& amplitudes,
                        std::int32_t repeat) override;

  private:
    void CreateOneShot(std::int64_t duration, std::int32_t amplitude);

    std::shared_ptr<engine::IVibratorService> s_Vibrator;
    int s_DefaultAmplitude = 0;
    bool s_UseModernAPI = false;
    bool s_HasAmplitudeControl = false;
    bool s_HasVibrator = false;
};

}  // namespace Orvanta::UI
