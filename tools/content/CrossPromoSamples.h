#pragma once

#include <filesystem>
#include <string>

#include "tools/content/DocumentTree.h"

namespace Quintavo::Content {

// The cross-promotion service's answers for the sample creatives of `content/crosspromo`, below "api/v1" of
// the served tree, so that the local content server stands in for the service: the content-server list (the
// tree's own address), the creative list of "creatives.json" encrypted with the game's cross-promotion pass
// phrase, "ok" for the three metrics, and each creative file under "apps/files/<name>": an SVG picture
// rendered to a PNG of 720 pixels, any other file as it is (the videos are stand-ins the game's player
// takes). Nothing is added when the folder is missing.
namespace CrossPromoSamples {

inline constexpr std::string_view Folder = "crosspromo";
inline constexpr std::string_view ApiRoot = "api/v1";
inline constexpr int PictureSize = 720;

void Add(DocumentTree& served, const std::filesystem::path& contentFolder, const std::string& baseUrl,
         const std::string& passPhrase);

// The pass phrase of the packaged "CrossPromoSettings.asset", empty without one.
std::string PassPhrase(const std::filesystem::path& resources);

}  // namespace CrossPromoSamples

}  // namespace Quintavo::Content
