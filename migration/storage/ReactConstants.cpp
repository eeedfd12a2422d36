/*
 * Derives the legacy files folder and its three subfolders from a setting held by the current App,
 * so every call needs a current App.
 */
#include "migration/storage/ReactConstants.h"

#include <utility>

#include "engine/io/Paths.h"
#include "engine/loop/App.h"

namespace Client::Scripts::React {

namespace {

struct LegacyRoot {
    std::string Folder;
};

std::string AndroidFilesFolder() {
    return engine::io::PathJoin("/data/user/0", engine::App::Current().GetPlatform().application.identifier,
                                "files");
}

}  // namespace

std::string ReactConstants::ApplicationReact() {
    const std::string& folder = engine::App::Current().Local<LegacyRoot>().Folder;
    // Nothing is cached: after an override of "/tmp/x" the next ApplicationReactPath() gives
    // "/tmp/x/persistStore". Code that stores a path keeps the old one.
    return folder.empty() ? AndroidFilesFolder() : folder;
}

void ReactConstants::SetApplicationReact(std::string folder) {
    engine::App::Current().Local<LegacyRoot>().Folder = std::move(folder);
}

std::string ReactConstants::ApplicationReactPath() {
    return engine::io::PathJoin(ApplicationReact(), "persistStore");
}

std::string ReactConstants::ApplicationReactBackupPath() {
    return engine::io::PathJoin(ApplicationReact(), "backup");
}

std::string ReactConstants::ApplicationReactDataPath() {
    return engine::io::PathJoin(ApplicationReact(), "data");
}

}  // namespace Client::Scripts::React
