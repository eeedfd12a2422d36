#pragma once

#include <memory>
#include <tuple>

#include "core/loader/ALoadingStage.h"
#include "services/providers/AssetsDataProvider.h"
#include "services/providers/LevelsDataProvider.h"
#include "services/providers/UserDataProvider.h"

namespace Client::Loading {

// 1600: prepares the user record's provider, then the pictures' and the levels' for the game language, and
// lets the levels provider follow the remote configuration's fetches.
class InitProvidersFoldersLoadingStage : public Orvanta::Modules::Base::ALoadingStage {
  public:
    using Dependencies = std::tuple<DataManger::AppDataProvider::AssetsDataProvider,
                                    DataManger::AppDataProvider::LevelsDataProvider,
                                    DataManger::AppDataProvider::UserDataProvider>;

    InitProvidersFoldersLoadingStage(
        std::shared_ptr<DataManger::AppDataProvider::AssetsDataProvider> assetsDataProvider,
        std::shared_ptr<DataManger::AppDataProvider::LevelsDataProvider> levelsDataProvider,
        std::shared_ptr<DataManger::AppDataProvider::UserDataProvider> userDataProvider);

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<DataManger::AppDataProvider::AssetsDataProvider> _assetsDataProvider;
    std::shared_ptr<DataManger::AppDataProvider::LevelsDataProvider> _levelsDataProvider;
    std::shared_ptr<DataManger::AppDataProvider::UserDataProvider> _userDataProvider;
};

}  // namespace Client::Loading
