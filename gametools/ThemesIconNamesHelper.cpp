/*
 * Builds picture names from a key and an icon type, choosing the tablet or the mobile type by
 * asking Screen on each call, so no device choice is stored. Both getters end in GetIconName,
 * which fixes the format.
 */
#include "gametools/ThemesIconNamesHelper.h"

#include "ui/screen/Screen.h"

namespace Client::Tools {

using Scripts::Data::IconType;

std::string ThemesIconNamesHelper::GetBigIconName(std::int64_t key) {
    return GetIconName(
        key, Orvanta::UI::Screen::IsTablet() ? IconType::tablet_illustration : IconType::mobile_illustration);
}

std::string ThemesIconNamesHelper::GetSmallIconName(std::int64_t key) {
    return GetIconName(key, Orvanta::UI::Screen::IsTablet() ? IconType::icon_tablet_illustration
                                                            : IconType::icon_mobile_illustration);
}

std::string ThemesIconNamesHelper::GetIconName(std::int64_t key, IconType iconType) {
    return std::to_string(key) + "_" + Scripts::Data::IconTypeName(iconType);
}

}  // namespace Client::Tools
