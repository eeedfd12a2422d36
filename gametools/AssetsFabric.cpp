/*
 * Writes the error lines for the header's copying templates, which lets that header do without the
 * log include.
 */
#include "gametools/AssetsFabric.h"

#include "engine/log/Log.h"

namespace Client::Scripts::Tools {

void AssetsFabric::LogMissingPrefab() {
    engine::Log::Error("[AssetsFabric] Prefab is null.");
}

void AssetsFabric::LogFailure(const std::string& prefabName, const std::exception& error) {
    engine::Log::Error("[AssetsFabric] Failed to instantiate prefab: " + prefabName + " (" + error.what() +
                       ")");
}

}  // namespace Client::Scripts::Tools
