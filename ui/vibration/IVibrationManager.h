#pragma once

#include <cstdint>
#include <vector>

#include "ui/vibration/VibrationType.h"

namespace Orvanta::UI {

// Short haptic signals for the game, and the player's setting that allows them.
class IVibrationManager {
  public:
    virtual ~IVibrationManager() = default;

    // Reads the setting: the stored one, else the remote configuration's "vibration" for this run.
    virtual void Init() = 0;
    virtual bool EnabledSettings() const = 0;
    // Stores the player's choice.
    virtual void SetEnabledSettings(bool value) = 0;
    virtual bool IsSupport() const = 0;
    // Each vibrates only while the setting allows it.
    virtual void VibrateIfSupportAndEnabled(VibrationType type) = 0;
    virtual void VibrateIfSupportAndEnabled(std::int64_t duration, std::int32_t amplitude) = 0;
    virtual void VibrateIfSupportAndEnabled(const std::vector<std::int64_t>& timings,
                                            std::int32_t repeat) = 0;
};

}  // namespace Orvanta::UI
