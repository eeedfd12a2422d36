/*
 * Declares a loading stage that takes the binary data models through its constructor and is
 * offered to the loader as an ILoadingStage. Dependencies mirrors the constructor's parameter, so
 * the two have to change together.
 */
#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "core/loader/ALoadingStage.h"
#include "core/loader/LoadingPriorities.h"
#include "data/models/IBinaryDataModel.h"
#include "engine/di/ContainerBuilder.h"

namespace Orvanta::Core::Loading::DataModel {

// Loads every binary data model, one after another in registration order.
class LoadBinaryDataModelsLoadingStage final : public Modules::Base::ALoadingStage {
  public:
    using Interfaces = std::tuple<Modules::Base::ILoadingStage>;
    using Dependencies = std::tuple<engine::di::All<Core::DataModel::Binary::IBinaryDataModel>>;

    explicit LoadBinaryDataModelsLoadingStage(
        std::vector<std::shared_ptr<Core::DataModel::Binary::IBinaryDataModel>> dataModels);

    // The preferences stage returns this same value, so the priority alone puts neither of the two
    // first.
    int Priority() const override { return Modules::Base::LoadingPriorities::DataLoading; }
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::vector<std::shared_ptr<Core::DataModel::Binary::IBinaryDataModel>> _dataModels;
};

}  // namespace Orvanta::Core::Loading::DataModel
