#pragma once

#include <cstdint>
#include <string>

#include "model/records/IconType.h"

namespace Client::Tools {

// The names of a theme's pictures: "<key>_<icon type name>", the key in decimal.
class ThemesIconNamesHelper {
  public:
    // The illustration for this device: the tablet one on a tablet, else the phone one.
    static std::string GetBigIconName(std::int64_t key);
    // The small icon for this device.
    static std::string GetSmallIconName(std::int64_t key);
    static std::string GetIconName(std::int64_t key, Scripts::Data::IconType iconType);
};

}  // namespace Client::Tools
