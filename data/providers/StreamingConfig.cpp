/*
 * Answers whether a file is shipped by turning its address into a key relative to the
 * streaming-assets folder and looking that key up in the asset's dictionary.
 */
#include "data/providers/StreamingConfig.h"

#include <algorithm>

#include "engine/errors/Errors.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StreamingAssets.h"

namespace Orvanta::Core::DataManager::Provider {

namespace {

// The streaming-assets folder's own address: a file's address without the file's name and the separator.
std::string FolderAddress() {
    std::string address = engine::StreamingAssets::FileUrl("_");
    return address.substr(0, address.size() - 2);
}

void RemoveEvery(std::string& text, const std::string& part) {
    // The search goes on at `found`, where the erase has pulled up the rest; `part` must not be
    // empty, or the loop would not end.
    for (auto found = text.find(part); found != std::string::npos; found = text.find(part, found))
        text.erase(found, part.size());
}

}  // namespace

bool StreamingConfig::IsFileExits(const std::string& filePath, bool isFullPath) const {
    std::string key = filePath;
    if (isFullPath) {
        // Removed before the slashes are turned, so the folder's part has to be spelled as
        // FolderAddress gives it.
        RemoveEvery(key, FolderAddress());
        std::replace(key.begin(), key.end(), '\\', '/');
        if (key.empty())
            throw engine::ArgumentError("StreamingConfig: \"" + filePath + "\" names no file in the folder");
        key.erase(0, 1);
    }
    return _embeddedPathDictionary.contains(key);
}

void StreamingConfig::RegisterAssetType() {
    engine::Resources::RegisterAssetType<StreamingConfig>("StreamingConfig");
}

}  // namespace Orvanta::Core::DataManager::Provider
