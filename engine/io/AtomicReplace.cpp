/*
 * Replaces files by writing a synced temporary sibling and renaming it over the target, since a
 * rename within one folder swaps the name in a single step. The order is what protects the
 * content: write, sync the file, rename, sync the folder. Temporary names carry the writer's
 * process id, which lets a later process recognise and delete what a dead one left behind. Which
 * folders were already cleaned and the name counter are shared by all threads of the process.
 */
#include "engine/io/AtomicReplace.h"

#include "engine/io/IoError.h"
#include "engine/io/UniqueFd.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace engine::io {

namespace fs = std::filesystem;

namespace {

// TemporarySibling writes this marker and ReplacingProcess looks for it, so leftovers are found
// only while both agree.
constexpr std::string_view kMarker = ".replacing-";

// A name no other writer uses at the same time: pid and a process-wide counter. It never matches the
// "<name>.tmp" sibling that callers keep as a fallback copy.
fs::path TemporarySibling(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    std::string name = path.filename().string();
    name += std::string(kMarker) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return path.parent_path() / name;
}

// The process id in a temporary file's name "<name>.replacing-<pid>-<n>"; nothing for any other name.
std::optional<pid_t> ReplacingProcess(std::string_view name) {
    // The last marker counts, as the target's own name may contain one too.
    std::size_t marker = name.rfind(kMarker);
    if (marker == std::string_view::npos || marker == 0) {
        return std::nullopt;
    }
    std::string_view rest = name.substr(marker + kMarker.size());
    pid_t pid = 0;
    auto [afterPid, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    // The end is tested before the character there is read. Zero and negative ids are refused
    // because kill would take them for process groups.
    if (error != std::errc() || pid <= 0 || afterPid == rest.data() + rest.size() || *afterPid != '-') {
        return std::nullopt;
    }
    std::string_view count(afterPid + 1, rest.data() + rest.size() - afterPid - 1);
    unsigned n = 0;
    auto [end, countError] = std::from_chars(count.data(), count.data() + count.size(), n);
    // The rest must be digits to the end: "a.replacing-412-3" gives 412, "a.replacing-412-3.bak"
    // nothing.
    if (countError != std::errc() || count.empty() || end != count.data() + count.size()) {
        return std::nullopt;
    }
    return pid;
}

// Signal 0 delivers nothing and only looks the process up. A failure with EPERM means that it
// exists under another user, so only ESRCH counts as gone.
bool ProcessIsGone(pid_t pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Cleans each folder once per process: leftovers only come from processes that died, which cannot add more.
void RemoveLeftoversOnce(const fs::path& folder) {
    static std::mutex mutex;
    static std::set<fs::path> cleaned;
    {
        std::lock_guard lock(mutex);
        // Marked before the cleaning, so the lock is not held during the folder scan and other
        // threads go on without waiting for it.
        if (!cleaned.insert(folder).second) {
            return;
        }
    }
    RemoveLeftoverReplacements(folder);
}

void WriteSynced(const fs::path& temporary, const void* data, std::size_t size) {
    // O_EXCL makes an existing file of that name an error instead of writing into it.
    UniqueFd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.IsOpen()) {
        ThrowErrno("create", temporary);
    }
    if (!WriteFully(fd.Get(), data, size)) {
        ThrowErrno("write", temporary);
    }
    // Must come before the caller's rename; otherwise a power loss could leave the new name on
    // content that never reached storage.
    if (::fsync(fd.Get()) != 0) {
        ThrowErrno("sync", temporary);
    }
    // Closed by hand because an error on close has to stop the replace.
    if (!fd.Close()) {
        ThrowErrno("close", temporary);
    }
}

// A bare name such as "prefs.json" has an empty parent path, which cannot be opened as a folder.
fs::path FolderOf(const fs::path& path) {
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

void Replace(const fs::path& path, const void* data, std::size_t size) {
    const fs::path folder = FolderOf(path);
    RemoveLeftoversOnce(folder);
    fs::path temporary = TemporarySibling(path);
    try {
        WriteSynced(temporary, data, size);
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            ThrowErrno("replace", path);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolder(folder);
}

}  // namespace

void ReplaceAtomicallyWithTwin(const fs::path& path, const fs::path& twin, std::string_view content) {
    const fs::path folder = FolderOf(path);
    RemoveLeftoversOnce(folder);
    const fs::path twinTemporary = TemporarySibling(twin);
    const fs::path temporary = TemporarySibling(path);
    try {
        WriteSynced(twinTemporary, content.data(), content.size());
        // A link gives the synced file a second name without writing it again. Both targets then
        // share one file, so later changes must go through a rename; writing into one in place
        // would change the other.
        if (::link(twinTemporary.c_str(), temporary.c_str()) != 0)
            WriteSynced(temporary, content.data(), content.size());
        if (::rename(twinTemporary.c_str(), twin.c_str()) != 0)
            ThrowErrno("replace", twin);
    } catch (const IoError& error) {
        ::unlink(twinTemporary.c_str());
        ::unlink(temporary.c_str());
        // Neither target has been replaced yet, so the error names the twin whichever step failed.
        throw IoError("replace", twin, error.what());
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // unlink may overwrite errno, which ThrowErrno needs for the reason of the failed rename.
        const int reason = errno;
        ::unlink(temporary.c_str());
        errno = reason;
        ThrowErrno("replace", path);
    }
    try {
        SyncFolder(folder);
    } catch (const IoError& error) {
        throw IoError("replace", path, error.what());
    }
}

void ReplaceAtomically(const fs::path& path, std::string_view content) {
    Replace(path, content.data(), content.size());
}

void ReplaceAtomically(const fs::path& path, std::span<const std::uint8_t> content) {
    Replace(path, content.data(), content.size());
}

std::size_t RemoveLeftoverReplacements(const fs::path& folder) {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        return 0;
    }
    std::size_t removed = 0;
    for (const fs::directory_entry& entry : entries) {
        std::optional<pid_t> pid = ReplacingProcess(entry.path().filename().string());
        // This process's own files may belong to a replace running on another thread.
        if (!pid || *pid == ::getpid() || !ProcessIsGone(*pid) || !entry.is_regular_file(error)) {
            continue;
        }
        if (::unlink(entry.path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

fs::path KeepAside(const fs::path& path) {
    fs::path aside = path.string() + ".corrupt";
    std::error_code error;
    // When the lookup itself fails, exists gives false and the loop ends; the rename then reports
    // the trouble.
    for (int n = 2; fs::exists(aside, error); ++n) {
        aside = path.string() + ".corrupt-" + std::to_string(n);
    }
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        ThrowErrno("keep aside", path);
    }
    return aside;
}

}  // namespace engine::io
