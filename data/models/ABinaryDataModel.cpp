#include "data/models/ABinaryDataModel.h"

#include <typeinfo>

#include "data/models/ClassName.h"
#include "data/providers/DM.h"
#include "data/providers/FileProvider.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace Orvanta::Core::DataModel::Binary {

using DataManager::DM;

std::string ABinaryDataModel::GetFilePath() const {
    return engine::io::PathJoin(DM::PersistentPath(), DM::MAIN_FOLDER, DATA_MODELS_FOLDER,
                                ShortClassName(typeid(*this)) + ".bin");
}

bool ABinaryDataModel::Exists() const {
    return engine::io::FileExists(GetFilePath());
}

void ABinaryDataModel::Delete() {
    DataManager::Provider::FileProvider::Remove(GetFilePath(), false);
}

}  // namespace Orvanta::Core::DataModel::Binary
