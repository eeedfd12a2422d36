#pragma once

#include <string>
#include <string_view>

#include "engine/platform/SystemLanguage.h"

namespace engine {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

const char* ToString(DeviceType type);

// Facts about the device, fixed for the run.
struct DeviceInfo {
    std::string locale = "en_US";  // language and region, "tr_TR"
    SystemLanguage language = SystemLanguage::English;
    std::string operatingSystem;
    DeviceType type = DeviceType::Unknown;
    std::string model;
    std::string uniqueIdentifier;  // stable for this application on this device
    int apiLevel = 0;              // the Android API level (SDK_INT); 0 on a system that is not Android
    std::string processorType;     // the processor's description, "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz"
    bool is64BitProcess = true;
    int systemMemorySize = 0;        // megabytes
    int graphicsMemorySize = 0;      // megabytes; 0 when the device does not say
    std::string graphicsDeviceType;  // the graphics interface the engine draws with

    // The parts of `locale`: "tr" and "TR".
    std::string LanguageCode() const;
    std::string RegionCode() const;
};

// The facts of this machine: the locale from the environment (LC_ALL, LC_MESSAGES, LANG), the kernel, the
// machine's model name, an identifier derived from the machine id and `applicationIdentifier` (the same
// for one application on one machine, different between applications, and not the machine id itself), the
// processor's model name, the installed memory, and the engine's SDL renderer as the graphics interface
// (its memory is the process's own, so the graphics memory reads 0).
DeviceInfo ReadDesktopDeviceInfo(std::string_view applicationIdentifier);

}  // namespace engine
