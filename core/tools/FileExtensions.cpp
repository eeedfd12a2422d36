/*
 * Passes folder creation on to the engine's file layer, whose errors go through unhandled.
 */
#include "core/tools/FileExtensions.h"

#include "engine/io/Files.h"

namespace Orvanta::Core::Tools::Extensions {

void CreateDirectoryIfNull(const std::filesystem::path& path) {
    engine::io::CreateFolder(path);
}

}  // namespace Orvanta::Core::Tools::Extensions
