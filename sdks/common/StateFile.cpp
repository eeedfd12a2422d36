#include "sdks/common/StateFile.h"

#include <exception>
#include <filesystem>

#include "engine/io/AtomicReplace.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"

namespace sdks {

std::string StateFilePath(std::string_view fileName) {
    return engine::io::PathJoin(engine::App::Current().PersistentDataPath(), fileName);
}

std::optional<engine::json::Document> ReadStateFile(const std::string& path, engine::LogLevel level) {
    try {
        // A missing file is the normal first start, so it is not logged.
        if (!engine::io::FileExists(path))
            return std::nullopt;
        return engine::json::Parse(engine::io::ReadAllText(path));
    } catch (const std::exception& error) {
        engine::Log::Write(level,
                           "Stand-in state file " + path + " is unreadable and is ignored: " + error.what());
        return std::nullopt;
    }
}

void WriteStateFile(const std::string& path, const engine::json::Document& document) {
    try {
        std::filesystem::path target(path);
        // The folder must exist before the replacement; inside the try block, a failure to create
        // it is logged as well.
        engine::io::CreateFolder(target.parent_path());
        engine::io::ReplaceAtomically(target, engine::json::Dump(document));
    } catch (const std::exception& error) {
        engine::Log::Error("Stand-in state file " + path + " could not be written: " + error.what());
    }
}

}  // namespace sdks
