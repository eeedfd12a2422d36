/*
 * Copies a file that could not be read, and its temporary twin, to stamped names beside them. The
 * caller has already found the content unreadable; here only the files' existence is checked.
 */
#include "services/providers/UnreadableFiles.h"

#include <exception>
#include <filesystem>

#include "data/providers/FileProvider.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/time/DateTime.h"

namespace Client::DataManger::AppDataProvider {

namespace {

using Orvanta::Core::DataManager::Provider::FileProvider;

// Copies rather than moves, so the original stays in place. An exception ends here in a log entry,
// which lets the twin still be copied when the first copy fails.
void CopyAside(const std::string& path, const std::string& stamp) {
    std::string aside = path + ".unreadable-" + stamp;
    try {
        engine::io::CopyFile(path, aside);
        engine::Log::Error("The saved file " + path + " cannot be read; it is kept as " + aside);
    } catch (const std::exception& error) {
        engine::Log::Error("The saved file " + path + " cannot be read, nor kept aside: " + error.what());
    }
}

}  // namespace

bool KeepUnreadableFileAside(const std::string& path) {
    std::string temp = FileProvider::TempPath(path);
    bool target = engine::io::FileExists(path);
    bool twin = engine::io::FileExists(temp);
    if (!target && !twin)
        return false;
    // Taken once, so both copies carry the same stamp and can be matched.
    std::string stamp = engine::DateTime::UtcNow().ToString("yyyyMMdd'T'HHmmss'Z'");
    if (target)
        CopyAside(path, stamp);
    if (twin)
        CopyAside(temp, stamp);
    return true;
}

}  // namespace Client::DataManger::AppDataProvider
