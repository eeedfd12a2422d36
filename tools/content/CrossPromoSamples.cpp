/*
 * Turns a folder of sample creatives into documents held in memory. Files are read, encrypted or
 * rendered one by one and each result goes into the caller's tree, so nothing reaches the disk
 * here. The pass phrase comes from a separate lookup that the caller makes first and hands in.
 * Filling the same tree twice throws, since the tree refuses a path it already has.
 */
#include "tools/content/CrossPromoSamples.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/crypto/AESHelper.h"
#include "tools/content/PictureRenderer.h"

namespace Quintavo::Content::CrossPromoSamples {

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Api(std::string_view path) {
    return std::string(ApiRoot) + "/" + std::string(path);
}

}  // namespace

void Add(DocumentTree& served, const fs::path& contentFolder, const std::string& baseUrl,
         const std::string& passPhrase) {
    const fs::path folder = contentFolder / Folder;
    if (!fs::is_directory(folder))
        return;
    // One constant time for each document, so the dates in the tree do not change from build to
    // build.
    const std::int64_t modified = 0;
    served.Add(Api("servers/content"), nlohmann::json::array({baseUrl}).dump() + "\n", modified);
    served.Add(
        Api("user/creatives-and-sync"),
        Orvanta::Core::DataManager::AESHelper::EncryptAes(ReadFile(folder / "creatives.json"), passPhrase),
        modified);
    for (const char* metric : {"show", "click", "install"})
        served.Add(Api(std::string("metrics/") + metric), "ok\n", modified);
    // The iterator throws when "files" is missing, so a sample folder needs that subfolder even if
    // it is empty.
    for (const auto& entry : fs::directory_iterator(folder / "files")) {
        if (!entry.is_regular_file())
            continue;
        const fs::path& file = entry.path();
        // Only SVG names lose their extension: "boat.svg" is served as "boat", but "clip.mp4"
        // stays "clip.mp4". A plain file named "boat" beside "boat.svg" would therefore be a
        // duplicate path and throw.
        if (file.extension() == ".svg")
            served.Add(Api("apps/files/" + file.stem().string()),
                       PictureRenderer::RenderPng(file.string(), PictureSize, PictureSize), modified);
        else
            served.Add(Api("apps/files/" + file.filename().string()), ReadFile(file), modified);
    }
}

std::string PassPhrase(const fs::path& resources) {
    const fs::path asset = resources / "CrossPromoSettings.asset";
    if (!fs::is_regular_file(asset))
        return {};
    // A settings file without the key gives an empty phrase, while malformed JSON throws.
    return nlohmann::json::parse(ReadFile(asset)).value("PassPhrase", std::string());
}

}  // namespace Quintavo::Content::CrossPromoSamples
