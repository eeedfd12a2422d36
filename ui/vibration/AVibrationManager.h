#pragma once

#include "ui/vibration/IVibrationManager.h"

namespace Orvanta::UI {

// The setting part of a vibration service: "vibration_enabled" (1 on, 0 off) once the player has chosen,
// else the remote "vibration", which is not stored, so it decides again at every start until then.
class AVibrationManager : public IVibrationManager {
  public:
    static constexpr const char* VIBRATION_ENABLED_KEY = "vibration_enabled";

    void Init() override;
    bool EnabledSettings() const override { return _enabledSettings; }
    void SetEnabledSettings(bool value) override;
    void VibrateIfSupportAndEnabled(VibrationType type) override;
    void VibrateIfSupportAndEnabled(std::int64_t duration, std::int32_t amplitude) override;
    void VibrateIfSupportAndEnabled(const std::vector<std::int64_t>& timings, std::int32_t repeat) override;

    virtual void Vibrate(VibrationType type) = 0;
    virtual void Vibrate(std::int64_t duration, std::int32_t amplitude) = 0;
    virtual void CreateWaveform(const std::vector<std::int64_t>& timings, std::int32_t repeat) = 0;
    virtual void CreateWaveform(const std::vector<std::int64_t>& timings,
                                const std::vector<std::int32_t>& amplitudes, std::int32_t repeat) = 0;

  private:
    bool _enabledSettings = false;
};

}  // namespace Orvanta::UI
