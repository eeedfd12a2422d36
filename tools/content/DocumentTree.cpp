/*
 * Collects documents in a map keyed by path and writes them out as files. Replacing a folder
 * builds the complete tree beside it through the plain write, then swaps the two by renaming. Both
 * writes leave the documents in memory untouched, so a tree can be written more than once.
 */
#include "tools/content/DocumentTree.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <set>
#include <stdexcept>

#include "tools/content/ContentPaths.h"

namespace Quintavo::Content {

namespace fs = std::filesystem;

void DocumentTree::Add(const std::string& path, std::string bytes, std::int64_t modifiedMs) {
    // emplace leaves an existing entry alone and reports false, so the first document survives the
    // throw.
    if (!_documents.emplace(path, Document{std::move(bytes), modifiedMs}).second)
        throw std::invalid_argument("two documents at " + path);
}

void DocumentTree::Replace(const std::string& path, std::string bytes) {
    auto found = _documents.find(path);
    if (found == _documents.end())
        throw std::invalid_argument("no document at " + path);
    found->second.bytes = std::move(bytes);
}

const DocumentTree::Document* DocumentTree::Find(const std::string& path) const {
    auto found = _documents.find(path);
    return found == _documents.end() ? nullptr : &found->second;
}

void DocumentTree::WriteInto(const fs::path& folder) const {
    // Collects every parent path first: "a/b/c" adds "a" and "a/b". A document at "a" would clash
    // with the folder of that name, so it moves inside.
    std::set<std::string> folders;
    for (const auto& [path, document] : _documents)
        for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
            folders.insert(path.substr(0, slash));
    for (const auto& [path, document] : _documents) {
        fs::path file = folder / path;
        if (folders.contains(path))
            file /= ContentPaths::FolderDocument;
        fs::create_directories(file.parent_path());
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out.write(document.bytes.data(), static_cast<std::streamsize>(document.bytes.size()));
            // Flushing here brings a full disk or other write error to light; the stream's
            // destructor would swallow it.
            if (!out.flush())
                throw std::runtime_error("cannot write " + file.string());
        }
        // Set after the stream has closed, since a later write would move the time on again.
        auto system = std::chrono::system_clock::time_point(std::chrono::milliseconds(document.modifiedMs));
        fs::last_write_time(file, fs::file_time_type::clock::from_sys(system));
    }
}

void DocumentTree::WriteReplacing(const fs::path& folder) const {
    fs::path target = fs::absolute(folder).lexically_normal();
    // "out/" has an empty filename. Without this step the suffix would name a child,
    // "out/.building-12", instead of the sibling "out.building-12".
    if (target.filename().empty())
        target = target.parent_path();
    fs::path building = target;
    building += ".building-" + std::to_string(::getpid());
    fs::remove_all(building);
    try {
        fs::create_directories(building);
        WriteInto(building);
        fs::path old = target;
        old += ".old-" + std::to_string(::getpid());
        // The old folder moves aside first because a rename cannot replace a folder that still has
        // files. On a first build there is none, and the later remove_all finds nothing to do.
        if (fs::exists(target))
            fs::rename(target, old);
        fs::rename(building, target);
        fs::remove_all(old);
    } catch (...) {
        // The error code overload keeps a failed cleanup from throwing over the exception being
        // passed on.
        std::error_code ignored;
        fs::remove_all(building, ignored);
        throw;
    }
}

}  // namespace Quintavo::Content
