#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/resources/DataAsset.h"

namespace Orvanta::CrossPromo {

// One of the maker's apps: its package id, URL scheme (without "://") and the service's id of it.
struct AppSchemeData {
    std::string BundleId;
    std::string UrlScheme;
    std::string AppId;

    std::string ToString() const;

    static constexpr auto JsonFields() {
        using engine::json::Field;
        return std::tuple{Field{"bundle", &AppSchemeData::BundleId},
                          Field{"urlScheme", &AppSchemeData::UrlScheme}, Field{"key", &AppSchemeData::AppId}};
    }
    bool operator==(const AppSchemeData&) const = default;
};

// The bundle map of the maker's apps per platform, and this game's own entries (packaged only, never sent).
struct AppSchemesData {
    std::vector<AppSchemeData> Ios;
    std::vector<AppSchemeData> Android;
    AppSchemeData CurrentAppSchemeDataIos;
    AppSchemeData CurrentAppSchemeDataAndroid;

    // The build targets Android.
    const std::vector<AppSchemeData>& CurrentPlatformList() const { return Android; }
    const AppSchemeData& CurrentAppSchemeData() const { return CurrentAppSchemeDataAndroid; }

    static constexpr auto JsonFields() {
        using engine::json::Field;
        return std::tuple{Field{"ios", &AppSchemesData::Ios}, Field{"android", &AppSchemesData::Android}};
    }

    // Reads the map and cuts every scheme at its first "://" (when something stands before it). An empty
    // document gives none, text that is not JSON of a map an empty map.
    static std::optional<AppSchemesData> Parse(const std::string& json);
};

// The packaged asset "CrossPromoUrlSchemes": the bundle map with this game's own entries.
class CrossPromoUrlSchemes : public engine::DataAsset {
  public:
    static constexpr const char* ResourceName = "CrossPromoUrlSchemes";

    CrossPromo::AppSchemesData SchemesData;

    // Registers the asset type with the packaged resources of the current App. The file holds the two lists
    // beside this game's two entries: {"ios": [...], "android": [...], "currentIos": {...},
    // "currentAndroid": {...}}.
    static void RegisterAssetType();
    // The packaged configuration; throws engine::ResourceError when it is missing.
    static std::shared_ptr<CrossPromoUrlSchemes> GetConfig();
};

}  // namespace Orvanta::CrossPromo
