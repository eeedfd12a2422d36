#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/tools/FileExtensions.h"
#include "data/models/ABinaryDataModel.h"
#include "data/providers/DM.h"
#include "data/providers/MessageParser.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"

namespace Orvanta::Core::DataModel::Binary {

// A binary data model whose content is one Protocol Buffers message, read and written through the file
// provider (DM::Files()). Data is absent until LoadAsync, and present from then on. LoadAsync and SaveAsync
// of one model must not overlap; main thread only.
template <DataManager::Provider::ProtobufMessage T>
class AProtobufDataModel : public ABinaryDataModel {
  public:
    std::optional<T>& Data() { return _data; }
    const std::optional<T>& Data() const { return _data; }

    // The file's message (or its temporary twin's, as the file provider falls back); a new empty one when
    // there is no file or it holds none, in which case the unreadable files are kept aside before a save
    // replaces them. Without a file, a message already held stays.
    engine::Task<> LoadAsync() override {
        if (HasSavedFile()) {
            _data = co_await DataManager::DM::Files().LoadProtobufAsync(Parser(), GetFilePath());
            if (!_data)
                KeepUnreadableFilesAside();
        }
        if (!_data)
            _data.emplace();
    }

    // Writes Data, creating the folder when it is missing. A save the file provider reports as failed is
    // logged; an error of the file system faults the task.
    engine::Task<> SaveAsync() override {
        if (!_data)
            throw engine::InvalidOperationError("A data model saves only what it has loaded: " +
                                                GetFilePath());
        std::string path = GetFilePath();
        Tools::Extensions::CreateDirectoryIfNull(std::filesystem::path(path).parent_path());
        if (!co_await DataManager::DM::Files().SaveProtobufAsync(*_data, path))
            engine::Log::Error("[AProtobufDataModel] The data model could not be saved to " + path);
    }

  protected:
    AProtobufDataModel() = default;

    // The parser of the model's message.
    virtual DataManager::Provider::MessageParser<T> Parser() const = 0;

  private:
    std::optional<T> _data;
};

}  // namespace Orvanta::Core::DataModel::Binary
