/*
 * Turns an icon type into its name through a switch without a default, so compilers can warn about
 * a member left out.
 */
#include "model/records/IconType.h"

namespace Client::Scripts::Data {

std::string IconTypeName(IconType type) {
    switch (type) {
        case IconType::mobile_illustration:
            return "mobile_illustration";
        case IconType::tablet_illustration:
            return "tablet_illustration";
        case IconType::icon_mobile_illustration:
            return "icon_mobile_illustration";
        case IconType::icon_tablet_illustration:
            return "icon_tablet_illustration";
    }
    // Reached by numbers cast into the enum: 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Client::Scripts::Data
