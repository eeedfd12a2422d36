#pragma once

#include <filesystem>

namespace Quintavo::Content {

// The deployment's content decryption settings, the same record the game reads: from the packaged resources'
// "ContentCryptoConfig.asset" when there is one, else its defaults, handed to the content cipher.
void ConfigureContentPassphrase(const std::filesystem::path& resources);

}  // namespace Quintavo::Content
