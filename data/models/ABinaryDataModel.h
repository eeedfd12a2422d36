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

    // Whether the file or its temporary twin (which the file provider's loads fall back to) exists.
    bool HasSavedFile() const;
    // Renames the file and its twin out of the way when neither reads, so that the next save does not
    // destroy what is left of them (engine::io::KeepAside); logged as an error. A failure is logged too.
    void KeepUnreadableFilesAside() const;
};

}  // namespace Orvanta::Core::DataModel::Binary
