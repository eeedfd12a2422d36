/*
 * Keeps each Persist document under its storage key, either as text inside one manifest or in a
 * separate hashed file, and hands the other folders to AndroidLocalStorage. Two caches steer this:
 * _manifestCache is the copy that gets written back, and _externalPersists maps the keys of
 * separate documents to their file names. Persist operations fill both on first use, then consult
 * the map before the manifest. Saves and deletes change the caches and write the whole manifest if
 * a member changed. Since the disk copy is read once, later outside edits to it go unseen.
 */
#include "migration/storage/IOSLocalStorage.h"

#include <span>

#include "engine/crypto/Md5.h"
#include "engine/io/Files.h"
#include "engine/io/IoError.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"
#include "migration/storage/ReactConstants.h"

namespace Client::Scripts::React::Data {

namespace {

using Enums::TypeReactFolder;

// A member that stands for a document kept in its own file: null, empty or the text "null".
bool KeptApart(const engine::json::Document& value) {
    // The type test comes first because get<std::string>() needs a string. A member "" or "null"
    // points to a separate file, "{}" is inline text, and a number such as 5 is neither, so
    // callers that want text still check is_string().
    return value.is_null() ||
           (value.is_string() && (value.get<std::string>().empty() || value.get<std::string>() == "null"));
}

}  // namespace

// The manifest path is fixed here, while PersistFile asks ReactConstants on every call. The legacy
// folder must therefore be set before construction and stay the same, or the manifest and the
// hashed files would lie in different folders.
IOSLocalStorage::IOSLocalStorage()
    : _manifestPath(engine::io::PathJoin(ReactConstants::ApplicationReactPath(), "manifest.json")),
      _manifestCache(engine::json::Document::object()) {}

// Hashes the key, not the content, so a document keeps the same file name however often it is
// saved. Case matters: keys that differ only in case get different files.
std::string IOSLocalStorage::GetMD5Hash(const std::string& input) {
    return engine::Md5Hex(std::span(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()));
}

std::string IOSLocalStorage::PersistFile(const std::string& name) const {
    return engine::io::PathJoin(ReactConstants::ApplicationReactPath(), name);
}

// Hands out the live cache, not a copy: whoever changes it must call WriteManifest for the change
// to reach the disk.
engine::json::Document& IOSLocalStorage::LoadManifest() {
    if (_manifestCacheLoaded)
        return _manifestCache;
    _manifestCache = engine::json::Document::object();
    try {
        if (engine::io::FileExists(_manifestPath)) {
            // Parsed into a local first, so a throw leaves the cache an empty object.
            engine::json::Document read = engine::json::Parse(engine::io::ReadAllText(_manifestPath));
            // Valid JSON of another kind, such as [1], is dropped too, because the callers look
            // up, add and erase members by key.
            if (read.is_object())
                _manifestCache = std::move(read);
        }
    } catch (const std::exception&) {
        // An unreadable manifest counts as empty.
    }
    // Set after a failed read as well, so the file is tried only once per instance.
    _manifestCacheLoaded = true;
    return _manifestCache;
}

void IOSLocalStorage::InitializeExternalPersistsCache() {
    if (_externalPersistsCacheLoaded)
        return;
    // The manifest does not store the file name, so it is derived again from the key. The disk is
    // not checked here: an entry means "look in the file", not "the file exists".
    for (const auto& [key, value] : LoadManifest().items())
        if (KeptApart(value))
            _externalPersists[key] = GetMD5Hash(key);
    _externalPersistsCacheLoaded = true;
}

bool IOSLocalStorage::WriteManifest() {
    try {
        // The folder may not exist before the first save, so it is made before the file is
        // written.
        engine::io::CreateFolder(ReactConstants::ApplicationReactPath());
        engine::io::WriteAllText(_manifestPath, engine::json::DumpIndented(_manifestCache));
        return true;
    } catch (const engine::io::IoError& error) {
        engine::Log::Error(std::string("[LocalStorage] cannot write: ") + error.what());
        return false;
    }
}

// True means that parse accepted a text. A missing key, a failed read and a refused text all give
// false in the Persist folder.
engine::Task<bool> IOSLocalStorage::LoadTextAsync(TypeReactFolder folder, std::string file, Parser parse) {
    if (folder != TypeReactFolder::Persist) {
        engine::Task<bool> loading =
            AndroidLocalStorage::LoadTextAsync(folder, std::move(file), std::move(parse));
        co_return co_await loading;
    }
    try {
        InitializeExternalPersistsCache();
        const auto external = _externalPersists.find(file);
        const engine::json::Document& manifest = LoadManifest();
        if (external == _externalPersists.end()) {
            const auto member = manifest.find(file);
            if (member == manifest.end())
                co_return false;
            if (!KeptApart(*member)) {
                if (!member->is_string())
                    co_return false;
                co_return parse(member->get<std::string>());
            }
            // A null save puts a null member in the manifest without entering the key in the map.
            // Such a key is entered here, so the read below handles it like one found at start.
            _externalPersists[file] = GetMD5Hash(file);
        }
        // There can be several candidate texts; they are tried in order and the first one parse
        // accepts wins, so parse may run more than once.
        engine::Task<std::vector<std::string>> reading =
            ReadCandidatesAsync(PersistFile(_externalPersists[file]));
        const std::vector<std::string> texts = co_await reading;
        for (const std::string& candidate : texts)
            if (parse(candidate))
                co_return true;
    } catch (const std::exception&) {
        // A document that does not read is absent, without a message.
    }
    co_return false;
}

engine::Task<bool> IOSLocalStorage::SaveJsonAsync(TypeReactFolder folder, std::string file,
                                                  engine::json::Document data) {
    if (folder != TypeReactFolder::Persist) {
        engine::Task<bool> saving =
            AndroidLocalStorage::SaveJsonAsync(folder, std::move(file), std::move(data));
        co_return co_await saving;
    }
    engine::json::Document& manifest = LoadManifest();
    InitializeExternalPersistsCache();
    bool changed = false;
    if (!data.is_null()) {
        const std::string text = engine::json::Dump(data);
        // The limit counts bytes of compact JSON and is inclusive: 1024 bytes stay inline, 1025 go
        // to a file.
        if (text.size() > MaxManifestValueSize) {
            const std::string hash = GetMD5Hash(file);
            try {
                engine::io::CreateFolder(ReactConstants::ApplicationReactPath());
            } catch (const engine::io::IoError& error) {
                engine::Log::Error(std::string("[LocalStorage] cannot write: ") + error.what());
                co_return false;
            }
            // The file is written before the map and the manifest change. The early return on
            // failure thus leaves an inline document still reachable.
            engine::Task<bool> writing = WriteTextAsync(PersistFile(hash), text);
            if (!co_await writing)
                co_return false;
            _externalPersists[file] = hash;
            // contains() must come first, since operator[] would add the missing member. A member
            // that is already null stays as it is, so saving a large document again rewrites only
            // its own file.
            if (!manifest.contains(file) || !manifest[file].is_null()) {
                manifest[file] = nullptr;
                changed = true;
            }
        } else if (!manifest.contains(file) || manifest[file] != text) {
            manifest[file] = text;
            changed = true;
            // Lookups ask the map first, so an entry left here would hide the new inline text
            // behind the old file.
            if (const auto external = _externalPersists.find(file); external != _externalPersists.end()) {
                engine::io::DeleteFile(PersistFile(external->second));
                _externalPersists.erase(external);
            }
        }
    } else if (!manifest.contains(file) || !manifest[file].is_null()) {
        manifest[file] = nullptr;
        changed = true;
    }
    // With nothing changed the save succeeds without touching the manifest file.
    co_return !changed || WriteManifest();
}

engine::Task<bool> IOSLocalStorage::ExistsAsync(TypeReactFolder folder, std::string file) {
    if (folder != TypeReactFolder::Persist) {
        engine::Task<bool> exists = AndroidLocalStorage::ExistsAsync(folder, std::move(file));
        co_return co_await exists;
    }
    InitializeExternalPersistsCache();
    // For a separate document the file decides: a null member without its file does not count as
    // existing.
    if (const auto external = _externalPersists.find(file); external != _externalPersists.end())
        co_return engine::io::FileExists(PersistFile(external->second));
    const engine::json::Document& manifest = LoadManifest();
    const auto member = manifest.find(file);
    if (member == manifest.end())
        co_return false;
    if (!KeptApart(*member))
        co_return true;
    _externalPersists[file] = GetMD5Hash(file);
    co_return engine::io::FileExists(PersistFile(_externalPersists[file]));
}

engine::Task<> IOSLocalStorage::DeleteAsync(TypeReactFolder folder, std::string file) {
    if (folder != TypeReactFolder::Persist) {
        engine::Task<> deleting = AndroidLocalStorage::DeleteAsync(folder, std::move(file));
        co_await deleting;
        co_return;
    }
    try {
        InitializeExternalPersistsCache();
        if (const auto external = _externalPersists.find(file); external != _externalPersists.end()) {
            engine::io::DeleteFile(PersistFile(external->second));
            // Erasing invalidates the iterator, so the file name is used before this.
            _externalPersists.erase(external);
        }
        engine::json::Document& manifest = LoadManifest();
        // An unknown key causes no manifest write.
        if (manifest.contains(file)) {
            manifest.erase(file);
            WriteManifest();
        }
    } catch (const std::exception&) {
        // Deleting never reports a failure.
    }
}

}  // namespace Client::Scripts::React::Data
