#pragma once

namespace Orvanta::UI {

// Short haptic signals for the game; the operations come with the vibration service.
class IVibrationManager {
  public:
    virtual ~IVibrationManager() = default;
};

}  // namespace Orvanta::UI
