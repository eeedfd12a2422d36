/*
 * Turns a font description or a font file into a font handle. A packaged asset is parsed and
 * resolved in one step when it is loaded, so it arrives with a handle even if no file was found;
 * FromFile skips the search and takes the path as given.
 */
#include "ui/localization/FontAsset.h"

#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/platform/SystemFonts.h"
#include "engine/resources/Resources.h"

namespace Orvanta::Localizations {
namespace {

bool IsReadable(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Peeking forces a real read, so an empty file is refused as well as one that does not open.
    return file.good() && file.peek() != std::ifstream::traits_type::eof();
}

}  // namespace

std::shared_ptr<FontAsset> FontAsset::FromFile(const std::string& path) {
    if (!IsReadable(path))
        return nullptr;
    auto asset = std::make_shared<FontAsset>();
    asset->FileName = std::filesystem::path(path).filename().string();
    asset->_file = path;
    asset->_font = std::make_shared<engine::ui::Font>(path);
    return asset;
}

void FontAsset::Resolve() {
    std::optional<std::string> file = engine::platform::FindFontFile(Family, Style);
    // The file name is tried after family and style have failed, and the first match in the list
    // wins.
    if (!file && !FileName.empty())
        for (const std::string& path : engine::platform::ListFontFiles())
            if (std::filesystem::path(path).filename() == FileName) {
                file = path;
                break;
            }
    if (file) {
        _file = *file;
        _font = std::make_shared<engine::ui::Font>(*file);
        return;
    }
    engine::Log::Warning("[FontAsset] " + Family + " " + Style + " is not installed on this machine");
    // The handle is still made, but _file stays empty, which is how a caller can tell.
    _font = std::make_shared<engine::ui::Font>(Family + " " + Style);
}

void FontAsset::RegisterAssetType() {
    engine::Resources::RegisterAssetType<FontAsset>("FontAsset", [](std::string_view text) {
        auto asset = std::make_shared<FontAsset>(engine::json::FromJson<FontAsset>(text));
        asset->Resolve();
        return asset;
    });
}

}  // namespace Orvanta::Localizations
