#pragma once

#include <cstdint>
#include <string>

#include "engine/event/Event.h"

namespace engine {

// What the device reports that changes during a run: battery, power saving, free storage, memory pressure.
class IDeviceStatus {
  public:
    virtual ~IDeviceStatus() = default;

    // The battery's charge from 0 to 1; -1 on a device without one.
    virtual float BatteryLevel() const = 0;
    // The system's power-save mode is on.
    virtual bool IsPowerSaveMode() const = 0;
    // The bytes an application may still write on the file system that holds the path. Throws io::IoError
    // when the system cannot tell.
    virtual std::uint64_t AvailableStorageBytes(const std::string& path) const = 0;
    // Raised on the main thread when the system warns that memory runs low.
    Event<>& OnLowMemory() { return _lowMemory; }

  private:
    Event<> _lowMemory;
};

// This machine: the first battery of /sys/class/power_supply, the ACPI platform profile "low-power" as
// power saving, statvfs for the storage. The desktop sends no low-memory warnings.
class DesktopDeviceStatus final : public IDeviceStatus {
  public:
    float BatteryLevel() const override;
    bool IsPowerSaveMode() const override;
    std::uint64_t AvailableStorageBytes(const std::string& path) const override;
};

}  // namespace engine
