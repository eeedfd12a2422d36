#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "core/loader/ALoadingStage.h"
#include "core/loader/LoadingPriorities.h"
#include "data/models/IPlayerPrefsDataModel.h"
#include "engine/di/ContainerBuilder.h"

namespace Orvanta::Core::Loading::DataModel {

// Loads every preference data model, in registration order, giving the frame loop a turn whenever 0.3 s of
// wall-clock time have passed since the last one. The time is looked at before each model, so the first model
// loads at once and a slow model is never interrupted.
class LoadPlayerPrefsDataModelsLoadingStage final : public Modules::Base::ALoadingStage {
  public:
    using Interfaces = std::tuple<Modules::Base::ILoadingStage>;
    using Dependencies = std::tuple<engine::di::All<Core::DataModel::PlayerPrefs::IPlayerPrefsDataModel>>;

    explicit LoadPlayerPrefsDataModelsLoadingStage(
        std::vector<std::shared_ptr<Core::DataModel::PlayerPrefs::IPlayerPrefsDataModel>> dataModels);

    int Priority() const override { return Modules::Base::LoadingPriorities::DataLoading; }
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::vector<std::shared_ptr<Core::DataModel::PlayerPrefs::IPlayerPrefsDataModel>> _dataModels;
};

}  // namespace Orvanta::Core::Loading::DataModel
