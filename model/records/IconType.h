#pragma once

#include <cstdint>
#include <string>

namespace Client::Scripts::Data {

// The picture kinds of a theme. Their names appear in server paths and file names.
enum class IconType : std::int32_t {
    mobile_illustration = 0,
    tablet_illustration = 1,
    icon_mobile_illustration = 2,
    icon_tablet_illustration = 3,
};

// The member's name ("tablet_illustration"); a number outside the enumeration gives its digits.
std::string IconTypeName(IconType type);

}  // namespace Client::Scripts::Data
