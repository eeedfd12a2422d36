/*
 * Loads the content cipher's settings and hands them to AESHelper.
 */
#include "tools/content/ContentPassphrase.h"

#include <fstream>
#include <iterator>
#include <string>

#include "data/crypto/AESHelper.h"
#include "data/crypto/ContentCryptoConfig.h"
#include "engine/json/Json.h"

namespace Quintavo::Content {

void ConfigureContentPassphrase(const std::filesystem::path& resources) {
    Orvanta::Core::DataManager::ContentCryptoConfig config;
    if (std::filesystem::path asset = resources / "ContentCryptoConfig.asset";
        std::filesystem::exists(asset)) {
        std::ifstream in(asset, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::json::FromJsonOverwrite(text, config);
    }
    // Runs whether or not the asset was found; without it, the default-constructed settings are
    // what the cipher gets.
    Orvanta::Core::DataManager::AESHelper::Configure(config);
}

}  // namespace Quintavo::Content
