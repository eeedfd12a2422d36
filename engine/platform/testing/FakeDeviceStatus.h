#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/DeviceStatus.h"

namespace engine {

// A device status a test sets: half a battery, no power saving and 4 GiB free until told otherwise; a
// storage of none makes the query fail. RaiseLowMemory sends the warning.
class FakeDeviceStatus final : public IDeviceStatus {
  public:
    float BatteryLevel() const override { return batteryLevel; }
    bool IsPowerSaveMode() const override { return powerSaveMode; }
    std::uint64_t AvailableStorageBytes(const std::string& path) const override;
    void RaiseLowMemory() { OnLowMemory().Invoke(); }

    float batteryLevel = 0.5f;
    bool powerSaveMode = false;
    std::optional<std::uint64_t> availableStorage = std::uint64_t{4} << 30;
    // The paths asked about, the last one last.
    mutable std::string lastStoragePath;
};

}  // namespace engine
