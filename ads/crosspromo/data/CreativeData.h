#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/math/Color.h"

namespace Orvanta::CrossPromo {

struct AppSchemeData;

enum class CreativeType : std::int32_t { Simple = 1, Video = 2 };

// One creative of the service's list: a pop-up with a picture (Simple) or a full-screen video (Video).
struct CreativeData {
    // The extension under which videos are cached.
    static constexpr const char* VideoExt = ".mov";

    std::int64_t Key = 0;
    std::int32_t Type = 0;
    std::int32_t Prior = 0;
    std::vector<std::string> Geo;
    std::vector<std::string> Languages;
    std::string Link;
    std::optional<float> Ecpm;
    std::string Title;
    std::string Text;
    std::string InstallButtonText;
    std::string _installButtonColorString;
    std::string CloseButtonText;
    std::string Image;
    std::string Video;
    // This game's campaign name, set by the parser.
    std::string Campaign;

    bool Is(CreativeType type) const { return Type == static_cast<std::int32_t>(type); }
    // The install button's HTML colour, "#" put in front when missing (the stored text keeps it); opaque
    // white when empty or unreadable.
    engine::Color GetInstallButtonColor();

    static constexpr auto JsonFields() {
        using engine::json::Field;
        return std::tuple{Field{"key", &CreativeData::Key},
                          Field{"type", &CreativeData::Type},
                          Field{"prior", &CreativeData::Prior},
                          Field{"geo", &CreativeData::Geo},
                          Field{"language", &CreativeData::Languages},
                          Field{"link", &CreativeData::Link},
                          Field{"ecpm", &CreativeData::Ecpm},
                          Field{"title", &CreativeData::Title},
                          Field{"text", &CreativeData::Text},
                          Field{"installButtonText", &CreativeData::InstallButtonText},
                          Field{"installButtonColor", &CreativeData::_installButtonColorString},
                          Field{"closeButtonText", &CreativeData::CloseButtonText},
                          Field{"image", &CreativeData::Image},
                          Field{"video", &CreativeData::Video}};
    }
};

// The decrypted answer of the sync: every creative and the derived lists of each type, in server order.
struct CreativeDataList {
    std::vector<CreativeData> Creatives;
    bool IsChurn = false;
    std::int32_t ShowRate = 0;
    std::map<std::string, std::string> Localization;
    std::vector<CreativeData> SimpleCreatives;
    std::vector<CreativeData> VideoCreatives;

    static constexpr auto JsonFields() {
        using engine::json::Field;
        return std::tuple{Field{"creatives", &CreativeDataList::Creatives},
                          Field{"isChurn", &CreativeDataList::IsChurn},
                          Field{"showRate", &CreativeDataList::ShowRate},
                          Field{"localization", &CreativeDataList::Localization}};
    }

    // Reads the list and sets each creative's campaign and link placeholders from this game's entry. An empty
    // document gives none, text that is not JSON of a list an empty list.
    static std::optional<CreativeDataList> Parse(const std::string& json, const AppSchemeData& current);
};

}  // namespace Orvanta::CrossPromo
