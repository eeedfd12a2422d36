/*
 * Answers battery, power-save and storage queries by reading the system afresh at each call,
 * keeping no state between them.
 */
#include "engine/platform/DeviceStatus.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/io/IoError.h"

namespace engine {
namespace {

// Extraction skips leading white space and stops before the line end; an unreadable file gives an
// empty word.
std::string FirstWord(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string word;
    file >> word;
    return word;
}

}  // namespace

float DesktopDeviceStatus::BatteryLevel() const {
    std::error_code error;
    // With the error code, a missing directory gives an empty loop instead of an exception, and
    // the result is -1.
    for (const auto& supply : std::filesystem::directory_iterator("/sys/class/power_supply", error)) {
        if (FirstWord(supply.path() / "type") != "Battery")
            continue;
        const std::string capacity = FirstWord(supply.path() / "capacity");
        // A battery without a readable capacity is passed over for the next one; "57" gives 0.57.
        if (!capacity.empty())
            return static_cast<float>(std::atoi(capacity.c_str())) / 100.0f;
    }
    return -1;
}

bool DesktopDeviceStatus::IsPowerSaveMode() const {
    return FirstWord("/sys/firmware/acpi/platform_profile") == "low-power";
}

std::uint64_t DesktopDeviceStatus::AvailableStorageBytes(const std::string& path) const {
    struct statvfs stats {};
    if (statvfs(path.c_str(), &stats) != 0)
        throw io::IoError("statvfs", path, std::strerror(errno));
    return static_cast<std::uint64_t>(stats.f_bavail) * stats.f_frsize;
}

}  // namespace engine
