#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "migration/storage/AndroidLocalStorage.h"

namespace Client::Scripts::React::Data {

// The previous edition's iOS layout: persisted documents listed in "persistStore/manifest.json", a JSON
// object from storage key to the document's JSON text, inline up to MaxManifestValueSize UTF-8 bytes; a
// larger document lies in a file named by the key's MD5 (32 lower-case hex digits) and its member is null.
// The backup and data folders are read and written as on Android. The manifest is read once and kept; calls
// on one instance are made one after another. Not registered: there is no iOS build.
class IOSLocalStorage : public AndroidLocalStorage {
  public:
    static constexpr std::size_t MaxManifestValueSize = 1024;

    IOSLocalStorage();

    engine::Task<bool> LoadTextAsync(Enums::TypeReactFolder folder, std::string file, Parser parse) override;
    // Persist: the manifest entry (compact JSON), or the hashed file and a null entry. A failed hashed-file
    // write leaves the document where it was.
    engine::Task<bool> SaveJsonAsync(Enums::TypeReactFolder folder, std::string file,
                                     engine::json::Document data) override;
    engine::Task<bool> ExistsAsync(Enums::TypeReactFolder folder, std::string file) override;
    engine::Task<> DeleteAsync(Enums::TypeReactFolder folder, std::string file) override;

    static std::string GetMD5Hash(const std::string& input);

  private:
    // The manifest as last loaded and since changed; an unreadable or missing one is empty.
    engine::json::Document& LoadManifest();
    void InitializeExternalPersistsCache();
    bool WriteManifest();
    std::string PersistFile(const std::string& name) const;

    std::string _manifestPath;
    engine::json::Document _manifestCache;
    bool _manifestCacheLoaded = false;
    std::map<std::string, std::string> _externalPersists;
    bool _externalPersistsCacheLoaded = false;
};

}  // namespace Client::Scripts::React::Data
