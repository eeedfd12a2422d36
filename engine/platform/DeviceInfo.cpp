/*
 * Collects the facts about a desktop machine from ICU, uname, sysconf and files under /proc, /sys
 * and /etc. ReadDesktopDeviceInfo fills one DeviceInfo from small helpers, which report a missing
 * source as an empty string or zero so that it can fall back. The locale is joined there as
 * language and region, and LanguageCode and RegionCode split it again.
 */
#include "engine/platform/DeviceInfo.h"

#include <sys/utsname.h>
#include <unicode/locid.h>
#include <unistd.h>

#include <fstream>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Md5.h"

namespace engine {
namespace {

// A file that cannot be opened gives an empty string, which the callers take as the sign to use
// their fallback.
std::string FirstLineOf(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
        line.pop_back();
    return line;
}

// The first "model name" (x86) or "Hardware"/"Processor" (ARM) line of /proc/cpuinfo; else the machine.
std::string ProcessorDescription(const utsname& system) {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string fallback;
    for (std::string line; std::getline(cpuinfo, line);) {
        // Splitting at the first colon keeps later colons in the value.
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string key = line.substr(0, colon);
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t'))
            key.pop_back();
        std::string value = line.substr(colon + 1);
        // For a value of spaces alone the search gives npos, and the erase then empties it.
        value.erase(0, value.find_first_not_of(' '));
        if (key == "model name" && !value.empty())
            return value;
        // Only remembered, because a "model name" further down still wins.
        if ((key == "Hardware" || key == "Processor") && fallback.empty())
            fallback = value;
    }
    return fallback.empty() ? std::string(system.machine) : fallback;
}

int InstalledMegabytes() {
    // sysconf gives -1 when it cannot tell, and the result is then 0.
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    // Widened before multiplying so the byte count fits even where long has 32 bits: 2097152 pages
    // of 4096 bytes make 8192.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

}  // namespace

const char* ToString(DeviceType type) {
    switch (type) {
        case DeviceType::Handheld:
            return "Handheld";
        case DeviceType::Console:
            return "Console";
        case DeviceType::Desktop:
            return "Desktop";
        case DeviceType::Unknown:
            break;
    }
    return "Unknown";
}

std::string DeviceInfo::LanguageCode() const {
    // Without a separator the search gives npos, and substr returns the whole locale.
    return locale.substr(0, locale.find_first_of("_-"));
}

std::string DeviceInfo::RegionCode() const {
    const std::size_t separator = locale.find_first_of("_-");
    return separator == std::string::npos ? std::string() : locale.substr(separator + 1);
}

DeviceInfo ReadDesktopDeviceInfo(std::string_view applicationIdentifier) {
    DeviceInfo info;
    // ICU reads the locale environment; the C locale reads as en_US.
    const icu::Locale& locale = icu::Locale::getDefault();
    info.locale = locale.getLanguage();
    // A locale may name no country; the separator is then left out too, so RegionCode gives an
    // empty string.
    if (*locale.getCountry() != '\0')
        info.locale += std::string("_") + locale.getCountry();
    info.language = SystemLanguageOfLocale(info.locale);

    // Zeroed because the processor fallback reads its machine field even when uname fails.
    utsname system{};
    if (uname(&system) == 0) {
        info.operatingSystem = std::string(system.sysname) + " " + system.release + " " + system.machine;
    }
    info.processorType = ProcessorDescription(system);
    info.is64BitProcess = sizeof(void*) == 8;
    info.systemMemorySize = InstalledMegabytes();
    info.graphicsDeviceType = "SDL2";
    info.type = DeviceType::Desktop;
    info.model = FirstLineOf("/sys/devices/virtual/dmi/id/product_name");
    if (info.model.empty())
        info.model = "PC";

    std::string machine = FirstLineOf("/etc/machine-id");
    // The host name replaces a missing machine id, so in that case renaming the host changes the
    // identifier.
    if (machine.empty() && uname(&system) == 0)
        machine = system.nodename;
    info.uniqueIdentifier = Md5Hex(AsBytes(machine + "/" + std::string(applicationIdentifier)));
    return info;
}

}  // namespace engine
