#pragma once

#include <memory>
#include <tuple>

#include "core/loader/ALoadingStage.h"
#include "services/providers/ProgressDataProvider.h"

namespace Client::Loading {

// 1600: starts making the saves folders without waiting; the progress file itself is read later, by the local
// data services.
class LoadGameProgressStage : public Orvanta::Modules::Base::ALoadingStage {
  public:
    using Dependencies = std::tuple<DataManger::AppDataProvider::ProgressDataProvider>;

    explicit LoadGameProgressStage(
        std::shared_ptr<DataManger::AppDataProvider::ProgressDataProvider> progressDataProvider);

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<DataManger::AppDataProvider::ProgressDataProvider> _progressDataProvider;
};

}  // namespace Client::Loading
