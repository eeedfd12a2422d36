#include "engine/platform/DeviceInfo.h"

#include <sys/utsname.h>
#include <unicode/locid.h>

#include <fstream>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Md5.h"

namespace engine {
namespace {

std::string FirstLineOf(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
        line.pop_back();
    return line;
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
    if (*locale.getCountry() != '\0')
        info.locale += std::string("_") + locale.getCountry();
    info.language = SystemLanguageOfLocale(info.locale);

    utsname system{};
    if (uname(&system) == 0) {
        info.operatingSystem = std::string(system.sysname) + " " + system.release + " " + system.machine;
    }
    info.type = DeviceType::Desktop;
    info.model = FirstLineOf("/sys/devices/virtual/dmi/id/product_name");
    if (info.model.empty())
        info.model = "PC";

    std::string machine = FirstLineOf("/etc/machine-id");
    if (machine.empty() && uname(&system) == 0)
        machine = system.nodename;
    info.uniqueIdentifier = Md5Hex(AsBytes(machine + "/" + std::string(applicationIdentifier)));
    return info;
}

}  // namespace engine
