#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "engine/tasks/Task.h"
#include "migration/converters/LegacyJson.h"
#include "migration/storage/TypeReactFolder.h"

namespace Client::Scripts::React::Data {

// The previous edition's stored files, read and written by folder and a name relative to its root (a storage
// key for Persist, "<language>/<file>" for Backup and Data). Missing or unreadable data is absent, never an
// error; a name that would leave the folder is refused as absent. Main thread only.
class IAsyncLocalStorage {
  public:
    // Reads one candidate text: true when it held a value, false for none (the JSON literal null); throws
    // MigrationError when the text cannot be read as the document.
    using Parser = std::function<bool(const std::string& text)>;

    virtual ~IAsyncLocalStorage() = default;

    // Hands the stored texts to parse in the order the storage tries them, until one gives a value; whether
    // one did.
    virtual engine::Task<bool> LoadTextAsync(Enums::TypeReactFolder folder, std::string file,
                                             Parser parse) = 0;
    // Writes the document's JSON, creating missing parent folders; false (logged with the path) when it
    // cannot be written.
    virtual engine::Task<bool> SaveJsonAsync(Enums::TypeReactFolder folder, std::string file,
                                             engine::json::Document data) = 0;
    virtual engine::Task<bool> ExistsAsync(Enums::TypeReactFolder folder, std::string file) = 0;
    // Never fails.
    virtual engine::Task<> DeleteAsync(Enums::TypeReactFolder folder, std::string file) = 0;
    // The names of the folders directly inside "data", in the listing's order; empty when there is none.
    virtual engine::Task<std::vector<std::string>> GetAllLanguagesBackupAsync() = 0;

    // The stored value read as T with the previous edition's readers; absent when missing, empty or
    // unreadable.
    template <class T>
    engine::Task<std::optional<T>> LoadAsync(Enums::TypeReactFolder folder, std::string file) {
        auto value = std::make_shared<std::optional<T>>();
        Parser parse = [value, file](const std::string& text) {
            *value = Serialization::Deserialize<std::optional<T>>(text, {file, {}});
            return value->has_value();
        };
        engine::Task<bool> loaded = LoadTextAsync(folder, std::move(file), std::move(parse));
        co_await loaded;
        co_return std::move(*value);
    }

    template <class T>
    engine::Task<bool> SaveAsync(Enums::TypeReactFolder folder, std::string file, const T& data) {
        engine::json::Document json;
        Serialization::LegacyValueConverter::Write(json, data);
        return SaveJsonAsync(folder, std::move(file), std::move(json));
    }
};

}  // namespace Client::Scripts::React::Data
