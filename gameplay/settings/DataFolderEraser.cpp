/*
 * Empties a folder on disk after checking that it may be emptied at all. Paths are resolved to one
 * spelling before they are compared, so the check does not hang on how the caller wrote them. The
 * one-argument erase only supplies remove_all as the remover; the other one checks, lists and
 * deletes in that order, and deletes nothing if the listing ends in an error.
 */
#include "gameplay/settings/DataFolderEraser.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"

namespace Client::Scripts::Game {
namespace {

namespace fs = std::filesystem;

// The folder as the file system resolves it: links and ".." followed as far as the path exists.
fs::path Resolved(const fs::path& folder) {
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::absolute(folder, error), error);
    if (error)
        resolved = fs::absolute(folder).lexically_normal();
    if (resolved.has_filename() || resolved == resolved.root_path())
        return resolved;
    return resolved.parent_path();  // "a/b/" becomes "a/b"
}

bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code error;
    // equivalent() compares the folders themselves, not their spelling, so links match too. It
    // cannot confirm a folder that does not exist; the resolved paths decide then.
    if (fs::equivalent(a, b, error))
        return true;
    return Resolved(a) == Resolved(b);
}

}  // namespace

bool DataFolderEraser::IsErasable(const std::string& folder) {
    if (folder.empty())
        return false;
    const fs::path resolved = Resolved(folder);
    // "/.." arrives here as "/", which has nothing after its root.
    if (resolved == resolved.root_path() || !resolved.has_relative_path())
        return false;
    const char* home = std::getenv("HOME");
    return !(home && *home && SameFolder(resolved, home));
}

bool DataFolderEraser::EraseContents(const std::string& folder) {
    return EraseContents(folder,
                         [](const fs::path& path, std::error_code& error) { fs::remove_all(path, error); });
}

bool DataFolderEraser::EraseContents(const std::string& folder, const Remover& remove) {
    if (!IsErasable(folder)) {
        engine::Log::Error("[DataFolderEraser] Refused to erase \"" + folder +
                           "\": it is not the game's own data folder");
        return false;
    }
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(folder, error)))
        return true;

    // The listing is finished before the first deletion, because an iterator over a changing
    // folder may or may not show the change. symlink_status() does not follow links, so a link to
    // a folder lands among the files.
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::file_status status = it->symlink_status(error);
        (fs::is_directory(status) ? folders : files).push_back(it->path());
    }
    if (error) {
        engine::Log::Error("[DataFolderEraser] Cannot list \"" + folder + "\": " + error.message());
        return false;
    }

    bool erased = true;
    auto erase = [&](const fs::path& path) {
        // Each entry has its own error code, so one failure neither stops nor marks the next.
        std::error_code failure;
        remove(path, failure);
        if (failure) {
            engine::Log::Error("[DataFolderEraser] Cannot delete \"" + path.string() +
                               "\": " + failure.message());
            erased = false;
        }
    };
    for (const fs::path& file : files)
        erase(file);
    for (const fs::path& child : folders)
        erase(child);
    return erased;
}

}  // namespace Client::Scripts::Game
