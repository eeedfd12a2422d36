/*
 * Locates, reads and writes legacy files below the roots that ReactConstants supplies. Loading,
 * saving, the existence check and deleting share GetFullPath, which turns a folder and a name into
 * a path or refuses the name. A load gathers the texts of the file and its ".tmp" companion on a
 * worker, then offers them in turn to the caller's parser until one yields a value. A save builds
 * its text first, then creates the parent folder and writes on a worker. File errors end as false
 * or an absent value rather than as an IoError.
 */
#include "migration/storage/AndroidLocalStorage.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "data/crypto/AESHelper.h"
#include "data/providers/FileProvider.h"
#include "engine/crypto/CryptoError.h"
#include "engine/io/Files.h"
#include "engine/io/IoError.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"
#include "engine/tasks/Await.h"
#include "migration/storage/ReactConstants.h"

namespace Client::Scripts::React::Data {

namespace {

using Enums::TypeReactFolder;
using Orvanta::Core::DataManager::AESHelper;

// A value outside the enumeration gives an empty root, which GetFullPath takes to mean that the
// name is the whole path.
std::string RootOf(TypeReactFolder folder) {
    switch (folder) {
        case TypeReactFolder::Persist:
            return ReactConstants::ApplicationReactPath();
        case TypeReactFolder::Backup:
            return ReactConstants::ApplicationReactBackupPath();
        case TypeReactFolder::Data:
            return ReactConstants::ApplicationReactDataPath();
    }
    return {};
}

// Compares whole path components, so "a..b" passes while "fr/../x" is refused even though it would
// end up inside the folder. The root checks matter because joining a rooted name could discard the
// folder in front of it.
bool Climbs(const std::filesystem::path& relative) {
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        return true;
    for (const auto& part : relative)
        if (part == "..")
            return true;
    return false;
}

// One candidate parsed, the failure logged as the previous edition's storage logged it.
bool TryDeserialize(const std::string& json, const IAsyncLocalStorage::Parser& parse) {
    // Blank text counts as absent and never reaches the parser, so it leaves no error in the log.
    if (json.find_first_not_of(" \t\r\n") == std::string::npos)
        return false;
    try {
        return parse(json);
    } catch (const MigrationError& error) {
        engine::Log::Error(std::string("[LocalStorage] JsonConvert.DeserializeObject error:T - ") +
                           error.what());
        return false;
    }
}

std::optional<std::string> ReadIfFits(const std::string& path) {
    std::error_code error;
    // The error_code overloads report a missing or inaccessible path without throwing; a directory
    // is turned away here too.
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The error must be tested before the limit: a failed file_size returns the largest uintmax_t,
    // which would otherwise be logged as an oversized file.
    if (error || size == 0)
        return std::nullopt;
    // A file of exactly 67108864 bytes is still read; one byte more is skipped.
    if (size > AndroidLocalStorage::MaxFileBytes) {
        engine::Log::Warning("[LocalStorage] skipped, larger than the limit: " + path);
        return std::nullopt;
    }
    try {
        return engine::io::ReadAllText(path);
    } catch (const engine::io::IoError& e) {
        engine::Log::Warning(std::string("[LocalStorage] cannot read: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> AndroidLocalStorage::GetFullPath(TypeReactFolder folder, const std::string& file,
                                                            bool createFolder) {
    // Checked before anything is joined or created, so a refused name leaves no folder behind even
    // when createFolder is set.
    if (file.empty() || Climbs(std::filesystem::path(file))) {
        engine::Log::Warning("[LocalStorage] refused a name outside the legacy folder: " + file);
        return std::nullopt;
    }
    const std::string root = RootOf(folder);
    std::string path = root.empty() ? file : engine::io::PathJoin(root, file);
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // The parent is empty for a bare name without a root, and then there is nothing to create.
    // CreateFolder may throw IoError, which SaveJsonAsync catches.
    if (createFolder && !parent.empty())
        engine::io::CreateFolder(parent);
    return path;
}

engine::Task<std::vector<std::string>> AndroidLocalStorage::ReadCandidatesAsync(std::string path) {
    // The lambda owns its copy of the path because it runs on another thread. Both texts are read
    // up front, since whether the first one is usable is known only after parsing, which is left
    // to LoadTextAsync.
    return engine::RunOnWorker([path = std::move(path)] {
        std::vector<std::string> texts;
        for (const std::string& candidate :
             {path, Orvanta::Core::DataManager::Provider::FileProvider::TempPath(path)})
            if (std::optional<std::string> text = ReadIfFits(candidate))
                texts.push_back(std::move(*text));
        return texts;
    });
}

bool AndroidLocalStorage::ParseBackup(const std::string& text, const Parser& parse) {
    std::string decrypted;
    try {
        decrypted = AESHelper::DecryptTheme(text);
    } catch (const engine::CryptoError&) {
        // Base64 that does not decrypt (another pass phrase, or plain text that happens to be Base64): the
        // text is read as it stands.
    }
    // The raw text is also tried when decryption worked but its result held no value, so one
    // damaged file can log two errors, one for each attempt.
    if (!decrypted.empty() && TryDeserialize(decrypted, parse))
        return true;
    return TryDeserialize(text, parse);
}

engine::Task<bool> AndroidLocalStorage::LoadTextAsync(TypeReactFolder folder, std::string file,
                                                      Parser parse) {
    // Needed although GetFullPath accepts other values: it would return the bare name, and the
    // load would then read relative to the working directory.
    if (folder != TypeReactFolder::Persist && folder != TypeReactFolder::Backup &&
        folder != TypeReactFolder::Data)
        co_return false;
    const std::optional<std::string> path = GetFullPath(folder, file, false);
    if (!path)
        co_return false;
    engine::Task<std::vector<std::string>> reading = ReadCandidatesAsync(*path);
    const std::vector<std::string> texts = co_await reading;
    // A text that throws or holds only null does not end the search. With "{broken" in the file
    // and a good document in its ".tmp" companion, the second pass returns true.
    for (const std::string& text : texts) {
        if (folder == TypeReactFolder::Persist) {
            try {
                if (parse(text))
                    co_return true;
            } catch (const MigrationError&) {
                // A persisted document that does not read is absent, without a message.
            }
        } else if (ParseBackup(text, parse)) {
            co_return true;
        }
    }
    co_return false;
}

engine::Task<bool> AndroidLocalStorage::WriteTextAsync(std::string path, std::string text) {
    // The IoError is turned into false inside the worker, so the awaiting save gets a plain result
    // for a full or read-only disk.
    return engine::RunOnWorker([path = std::move(path), text = std::move(text)] {
        try {
            engine::io::WriteAllText(path, text);
            return true;
        } catch (const engine::io::IoError& e) {
            engine::Log::Error(std::string("[LocalStorage] cannot write: ") + e.what());
            return false;
        }
    });
}

engine::Task<bool> AndroidLocalStorage::SaveJsonAsync(TypeReactFolder folder, std::string file,
                                                      engine::json::Document data) {
    std::string text;
    // The folder decides the format, and an unknown one returns here, before a path is built or a
    // folder created.
    if (folder == TypeReactFolder::Persist)
        text = engine::json::DumpIndented(data);
    else if (folder == TypeReactFolder::Backup || folder == TypeReactFolder::Data)
        text = AESHelper::EncryptTheme(engine::json::Dump(data));
    else
        co_return false;
    std::optional<std::string> path;
    try {
        path = GetFullPath(folder, file, true);
    } catch (const engine::io::IoError& e) {
        engine::Log::Error(std::string("[LocalStorage] cannot write: ") + e.what());
        co_return false;
    }
    if (!path)
        co_return false;
    engine::Task<bool> written = WriteTextAsync(*path, std::move(text));
    co_return co_await written;
}

engine::Task<bool> AndroidLocalStorage::ExistsAsync(TypeReactFolder folder, std::string file) {
    const std::optional<std::string> path = GetFullPath(folder, file, false);
    // A refused name has no path, and the short circuit reports it as not existing.
    co_return path&& engine::io::FileExists(*path);
}

engine::Task<> AndroidLocalStorage::DeleteAsync(TypeReactFolder folder, std::string file) {
    // The handler covers building the path as well as deleting; a refused name just skips the
    // deletion.
    try {
        if (const std::optional<std::string> path = GetFullPath(folder, file, false))
            engine::io::DeleteFile(*path);
    } catch (const std::exception&) {
        // Deleting never reports a failure.
    }
    co_return;
}

engine::Task<std::vector<std::string>> AndroidLocalStorage::GetAllLanguagesBackupAsync() {
    std::vector<std::string> languages;
    const std::string data = ReactConstants::ApplicationReactDataPath();
    // A missing "data" folder gives an empty list. Otherwise the last component of each listed
    // path is the language, so ".../data/fr" becomes "fr".
    if (engine::io::FolderExists(data))
        for (const std::string& folder : engine::io::ListFolders(data))
            languages.push_back(std::filesystem::path(folder).filename().string());
    co_return languages;
}

}  // namespace Client::Scripts::React::Data
