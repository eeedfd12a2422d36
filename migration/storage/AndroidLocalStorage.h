#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "migration/storage/IAsyncLocalStorage.h"

namespace Client::Scripts::React::Data {

// The previous edition's Android layout below ReactConstants::ApplicationReact: each persisted document a
// plain JSON file named by its key in "persistStore", backups and content files in "backup" and "data" as
// AES-encrypted JSON (plain JSON read too). A file that is missing, empty or unreadable is read from its
// ".tmp" companion. Files larger than MaxFileBytes are skipped with a log line. Holds no state.
class AndroidLocalStorage : public IAsyncLocalStorage {
  public:
    using Interfaces = std::tuple<IAsyncLocalStorage>;
    static constexpr std::uintmax_t MaxFileBytes = 64ULL << 20;

    engine::Task<bool> LoadTextAsync(Enums::TypeReactFolder folder, std::string file, Parser parse) override;
    // Persist: indented JSON; Backup and Data: compact JSON encrypted with the theme pass phrase; any other
    // folder: nothing written, false.
    engine::Task<bool> SaveJsonAsync(Enums::TypeReactFolder folder, std::string file,
                                     engine::json::Document data) override;
    // The file itself; its ".tmp" companion does not count.
    engine::Task<bool> ExistsAsync(Enums::TypeReactFolder folder, std::string file) override;
    engine::Task<> DeleteAsync(Enums::TypeReactFolder folder, std::string file) override;
    engine::Task<std::vector<std::string>> GetAllLanguagesBackupAsync() override;

    // The root of the folder joined with file; none when file is absolute or climbs out with "..". With
    // createFolder the parent folder is made.
    static std::optional<std::string> GetFullPath(Enums::TypeReactFolder folder, const std::string& file,
                                                  bool createFolder);

  protected:
    // The texts of the file and of its ".tmp" companion that exist, are not empty and are not too large, in
    // that order; read on a worker thread.
    static engine::Task<std::vector<std::string>> ReadCandidatesAsync(std::string path);
    // Backup and Data texts: decrypted and parsed, else parsed as they stand.
    static bool ParseBackup(const std::string& text, const Parser& parse);
    // Writes the text straight to the path on a worker thread; false, logged, when it cannot.
    static engine::Task<bool> WriteTextAsync(std::string path, std::string text);
};

}  // namespace Client::Scripts::React::Data
