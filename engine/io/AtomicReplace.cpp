#include "engine/io/AtomicReplace.h"

#include "engine/io/IoError.h"
#include "engine/io/UniqueFd.h"

#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <string>

namespace engine::io {

namespace fs = std::filesystem;

namespace {

// A name no other writer uses at the same time: pid and a process-wide counter. It never matches the
// "<name>.tmp" sibling that callers keep as a fallback copy.
fs::path TemporarySibling(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    std::string name = path.filename().string();
    name += ".replacing-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return path.parent_path() / name;
}

void WriteSynced(const fs::path& temporary, const void* data, std::size_t size) {
    UniqueFd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.IsOpen()) {
        ThrowErrno("create", temporary);
    }
    if (!WriteFully(fd.Get(), data, size)) {
        ThrowErrno("write", temporary);
    }
    if (::fsync(fd.Get()) != 0) {
        ThrowErrno("sync", temporary);
    }
    if (!fd.Close()) {
        ThrowErrno("close", temporary);
    }
}

void Replace(const fs::path& path, const void* data, std::size_t size) {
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
    fs::path folder = path.parent_path();
    SyncFolder(folder.empty() ? fs::path(".") : folder);
}

}  // namespace

void ReplaceAtomically(const fs::path& path, std::string_view content) {
    Replace(path, content.data(), content.size());
}

void ReplaceAtomically(const fs::path& path, std::span<const std::uint8_t> content) {
    Replace(path, content.data(), content.size());
}

}  // namespace engine::io
