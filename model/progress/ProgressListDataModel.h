#pragma once

#include "Saves.pb.h"
#include "data/models/AProtobufDataModel.h"

namespace Client::DataModels {

// The progress list as a data model: "LocalContainer/DataModels/ProgressListDataModel.bin" in the data
// folder, loaded once at start-up by the binary data-model stage.
class ProgressListDataModel final
    : public Orvanta::Core::DataModel::Binary::AProtobufDataModel<com::orvanta::quintavo::ProgressList> {
  protected:
    Orvanta::Core::DataManager::Provider::MessageParser<com::orvanta::quintavo::ProgressList> Parser()
        const override {
        return {};
    }
};

}  // namespace Client::DataModels
