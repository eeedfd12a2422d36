#pragma once

#include <string>

#include "engine/tasks/Task.h"

namespace Orvanta::Core::DataModel::Binary {

// A piece of saved state kept in a file of its own under the data folder.
class IBinaryDataModel {
  public:
    virtual ~IBinaryDataModel() = default;

    virtual std::string GetFilePath() const = 0;
    virtual bool Exists() const = 0;
    virtual void Delete() = 0;
    virtual engine::Task<> SaveAsync() = 0;
    virtual engine::Task<> LoadAsync() = 0;
};

}  // namespace Orvanta::Core::DataModel::Binary
