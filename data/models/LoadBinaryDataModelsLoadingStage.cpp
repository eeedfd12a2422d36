/*
 * Awaits the models' LoadAsync one at a time, so a model starts only when the one before it has
 * finished; an empty list ends the stage without waiting.
 */
#include "data/models/LoadBinaryDataModelsLoadingStage.h"

#include <utility>

namespace Orvanta::Core::Loading::DataModel {

LoadBinaryDataModelsLoadingStage::LoadBinaryDataModelsLoadingStage(
    std::vector<std::shared_ptr<Core::DataModel::Binary::IBinaryDataModel>> dataModels)
    : _dataModels(std::move(dataModels)) {}

engine::Task<> LoadBinaryDataModelsLoadingStage::LoadAsync(engine::CancellationToken token) {
    for (const auto& model : _dataModels)
        co_await model->LoadAsync();
}

}  // namespace Orvanta::Core::Loading::DataModel
