/*
 * Declares two loading stages that prepare the ad engine: one sets off the read of the stored
 * revenues, the other makes the remote defaults known.
 */
#pragma once

#include <memory>
#include <tuple>

#include "ads/engine/data/AdsEngineDataStore.h"
#include "core/loader/ALoadingStage.h"

namespace Orvanta::AdsEngine::Loading {

// 200: starts reading the engine's data file and goes on at once.
class InitializeAdsEngineDataLoadingStage : public Modules::Base::ALoadingStage {
  public:
    static constexpr int kPriority = 200;
    using Dependencies = std::tuple<AdsEngineDataStore>;
    // Takes a shared pointer to the one type that Dependencies lists.
    explicit InitializeAdsEngineDataLoadingStage(std::shared_ptr<AdsEngineDataStore> dataStore)
        : _dataStore(std::move(dataStore)) {}
    int Priority() const override { return kPriority; }
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    // The read goes on after the stage has returned, so the store must outlive it; the stage holds
    // one share.
    std::shared_ptr<AdsEngineDataStore> _dataStore;
};

// 1099: registers the engine's remote defaults (AdsEngineRemoteInfo).
class AdsEngineRemoteConfigLoadingStage : public Modules::Base::ALoadingStage {
  public:
    static constexpr int kPriority = 1099;
    int Priority() const override { return kPriority; }
    engine::Task<> LoadAsync(engine::CancellationToken token) override;
};

}  // namespace Orvanta::AdsEngine::Loading
