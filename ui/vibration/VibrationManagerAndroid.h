#pragma once

#include "ui/vibration/IVibrationManager.h"

namespace Orvanta::UI {

// The vibration service over the device's vibrator.
class VibrationManagerAndroid : public IVibrationManager {};

}  // namespace Orvanta::UI
