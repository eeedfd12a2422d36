/*
 * Reads the app bundle map from two sources: JSON text through AppSchemesData::Parse, and the
 * packaged asset through the loader that RegisterAssetType installs. Parse fills the two platform
 * lists alone, while the loader also fills this game's own entries. GetConfig hands out the
 * packaged asset.
 */
#include "ads/crosspromo/data/AppSchemesData.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"

namespace Orvanta::CrossPromo {
namespace {

// The packaged file's shape.
struct PackagedSchemes {
    std::vector<AppSchemeData> ios;
    std::vector<AppSchemeData> android;
    AppSchemeData currentIos;
    AppSchemeData currentAndroid;

    // Needed beside AppSchemesData::JsonFields, which names the two lists alone and so would drop
    // the current entries.
    static constexpr auto JsonFields() {
        using engine::json::Field;
        return std::tuple{Field{"ios", &PackagedSchemes::ios}, Field{"android", &PackagedSchemes::android},
                          Field{"currentIos", &PackagedSchemes::currentIos},
                          Field{"currentAndroid", &PackagedSchemes::currentAndroid}};
    }
};

void CutSchemes(std::vector<AppSchemeData>& entries) {
    for (AppSchemeData& entry : entries) {
        const std::size_t at = entry.UrlScheme.find("://");
        if (at != std::string::npos && at >= 1)
            entry.UrlScheme.resize(at);
    }
}

}  // namespace

std::string AppSchemeData::ToString() const {
    return "BundleId: " + BundleId + ", UrlScheme: " + UrlScheme + ", AppId: " + AppId;
}

std::optional<AppSchemesData> AppSchemesData::Parse(const std::string& json) {
    if (json.empty())
        return std::nullopt;
    AppSchemesData data;
    try {
        data = engine::json::FromJson<AppSchemesData>(json);
    } catch (const std::exception& error) {
        // A failed read is logged and gives an empty map, so a caller can tell it from the none of
        // an empty document.
        engine::Log::Warning(std::string("[CrossPromo] The bundle map cannot be read: ") + error.what());
        return AppSchemesData{};
    }
    CutSchemes(data.Ios);
    CutSchemes(data.Android);
    return data;
}

void CrossPromoUrlSchemes::RegisterAssetType() {
    engine::Resources::RegisterAssetType<CrossPromoUrlSchemes>(ResourceName, [](std::string_view text) {
        // No try block here: a parse error leaves the loader as an exception. The schemes are
        // taken as packaged, without the cut that Parse makes.
        auto packaged = engine::json::FromJson<PackagedSchemes>(text);
        auto asset = std::make_shared<CrossPromoUrlSchemes>();
        asset->SchemesData.Ios = std::move(packaged.ios);
        asset->SchemesData.Android = std::move(packaged.android);
        asset->SchemesData.CurrentAppSchemeDataIos = std::move(packaged.currentIos);
        asset->SchemesData.CurrentAppSchemeDataAndroid = std::move(packaged.currentAndroid);
        return asset;
    });
}

std::shared_ptr<CrossPromoUrlSchemes> CrossPromoUrlSchemes::GetConfig() {
    if (auto config = engine::Resources::Load<CrossPromoUrlSchemes>(ResourceName))
        return config;
    throw engine::ResourceError(
        "CrossPromoUrlSchemes not found in Resources. Create asset by Assets -> Create -> Orvanta -> "
        "CrossPromoUrlSchemes. Then click ContextMenu -> Fill");
}

}  // namespace Orvanta::CrossPromo
