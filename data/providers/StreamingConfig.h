#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/tools/SerializableDictionary.h"
#include "engine/json/JsonRecord.h"
#include "engine/resources/DataAsset.h"

namespace Orvanta::Core::DataManager::Provider {

// The configuration asset "StreamingConfig" of the packaged resources: the files shipped in the
// streaming-assets folder, keyed by their path relative to it (forward slashes, no leading separator).
//
//     {"$type": "StreamingConfig",
//      "_embeddedPathDictionary": {"m_keys": ["embedded/tutorials/tutorial_en"], "m_values": [0]},
//      "_ignorePaths": []}
class StreamingConfig : public engine::DataAsset {
  public:
    // Only the keys are read; the values mean nothing here.
    class StreamingEmbeddedDictionary
        : public SerializableDictionary::SerializableDictionary<std::string, std::uint8_t> {};

    // Whether the file is listed. A full path is a file's address (engine::StreamingAssets::FileUrl): every
    // occurrence of the folder's address is removed from it, backslashes become forward slashes and the
    // separator that followed the folder is dropped; throws engine::ArgumentError when nothing is left. Any
    // other path is looked up as it is. Keys match exactly, letter case included.
    bool IsFileExits(const std::string& filePath, bool isFullPath) const;

    static constexpr auto JsonFields() {
        using engine::json::Field;
        return std::tuple{Field{"_embeddedPathDictionary", &StreamingConfig::_embeddedPathDictionary},
                          Field{"_ignorePaths", &StreamingConfig::_ignorePaths}};
    }

    // Registers the asset type "StreamingConfig" with the packaged resources of the current App.
    static void RegisterAssetType();

  private:
    StreamingEmbeddedDictionary _embeddedPathDictionary;
    // Kept with the asset for the tools that prepare it; nothing reads it at run time.
    std::vector<std::string> _ignorePaths;
};

}  // namespace Orvanta::Core::DataManager::Provider
