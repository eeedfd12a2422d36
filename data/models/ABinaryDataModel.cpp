/*
 * Derives a model's file path from its concrete class and builds the existence check, the deletion
 * and the rescue of unreadable files on that path.
 */
#include "data/models/ABinaryDataModel.h"

#include <typeinfo>

#include "data/models/ClassName.h"
#include "data/providers/DM.h"
#include "data/providers/FileProvider.h"
#include "engine/io/AtomicReplace.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"

#include <exception>

namespace Orvanta::Core::DataModel::Binary {

using DataManager::DM;

// typeid on the object gives the most derived class, so each model gets its own file without
// naming it. Renaming a class therefore leaves its old file unread, and two models with the same
// short name in different namespaces would share one.
std::string ABinaryDataModel::GetFilePath() const {
    return engine::io::PathJoin(DM::PersistentPath(), DM::MAIN_FOLDER, DATA_MODELS_FOLDER,
                                ShortClassName(typeid(*this)) + ".bin");
}

bool ABinaryDataModel::Exists() const {
    return engine::io::FileExists(GetFilePath());
}

bool ABinaryDataModel::HasSavedFile() const {
    return Exists() || engine::io::FileExists(DataManager::Provider::FileProvider::TempPath(GetFilePath()));
}

void ABinaryDataModel::KeepUnreadableFilesAside() const {
    std::string path = GetFilePath();
    for (const std::string& file : {path, DataManager::Provider::FileProvider::TempPath(path)}) {
        if (!engine::io::FileExists(file))
            continue;
        // Caught for each file separately, so that a failure on the main file does not keep the
        // twin from being renamed.
        try {
            std::string aside = engine::io::KeepAside(file).string();
            engine::Log::Error("[ABinaryDataModel] " + file + " does not read; it was kept as " + aside +
                               " and the data model starts empty");
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("[ABinaryDataModel] ") + error.what());
        }
    }
}

void ABinaryDataModel::Delete() {
    DataManager::Provider::FileProvider::Remove(GetFilePath(), false);
}

}  // namespace Orvanta::Core::DataModel::Binary
