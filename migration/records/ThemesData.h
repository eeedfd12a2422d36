#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "migration/converters/LegacyValueConverter.h"
#include "migration/records/ThemeModels.h"

// A theme content file of the previous edition ("data/<language>/main/<index>.theme", decrypted). The keys
// are the member names, matched without regard to letter case.
namespace Client::Scripts::React::Data::Themes {

using Serialization::LegacyField;
using Serialization::Text;

// One clue.
struct ThemesWord {
    Text word;
    Text question;
    Text mask;

    static constexpr auto JsonFields() {
        return std::tuple{LegacyField("word", &ThemesWord::word),
                          LegacyField("question", &ThemesWord::question),
                          LegacyField("mask", &ThemesWord::mask)};
    }
};

// One level.
using ThemesLevel = Models::Themes::ThemeLevelRecord<ThemesWord>;

// One theme. A large_icon that is present and not empty marks the converted theme as having a large icon.
struct ThemesData {
    static constexpr std::string_view JsonDocument = "theme file";

    std::int64_t key = 0;
    std::int32_t prior = 0;
    Text name;
    Text icon;
    std::optional<std::vector<ThemesLevel>> levels;
    Text medium_icon;
    Text large_icon;
    std::int64_t lastupdate = 0;
    bool publish = false;
    Text mobile_illustration;
    Text tablet_illustration;
    Text icon_mobile_illustration;
    Text icon_tablet_illustration;
    Text lang;
    Text type;
    std::int32_t themeIndex = 0;

    static constexpr auto JsonFields() {
        using T = ThemesData;
        return std::tuple{
            LegacyField("key", &T::key),
            LegacyField("prior", &T::prior),
            LegacyField("name", &T::name),
            LegacyField("icon", &T::icon),
            LegacyField("levels", &T::levels),
            LegacyField("medium_icon", &T::medium_icon),
            LegacyField("large_icon", &T::large_icon),
            LegacyField("lastupdate", &T::lastupdate),
            LegacyField("publish", &T::publish),
            LegacyField("mobile_illustration", &T::mobile_illustration),
            LegacyField("tablet_illustration", &T::tablet_illustration),
            LegacyField("icon_mobile_illustration", &T::icon_mobile_illustration),
            LegacyField("icon_tablet_illustration", &T::icon_tablet_illustration),
            LegacyField("lang", &T::lang),
            LegacyField("type", &T::type),
            LegacyField("themeIndex", &T::themeIndex),
        };
    }
};

}  // namespace Client::Scripts::React::Data::Themes
