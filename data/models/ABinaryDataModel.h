#pragma once

#include <string>
#include <tuple>

#include "data/models/IBinaryDataModel.h"

namespace Orvanta::Core::DataModel::Binary {

// A binary data model's file: "LocalContainer/DataModels/<class name>.bin" in the data folder, named after
// the concrete class without its namespaces.
class ABinaryDataModel : public IBinaryDataModel {
  public:
    using Interfaces = std::tuple<IBinaryDataModel>;

    static constexpr const char* DATA_MODELS_FOLDER = "DataModels";

    std::string GetFilePath() const override;
    bool Exists() const override;
    // A missing file is no error.
    void Delete() override;

  protected:
    ABinaryDataModel() = default;
};

}  // namespace Orvanta::Core::DataModel::Binary
