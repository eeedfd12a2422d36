#pragma once

#include "core/loader/ALoadingStage.h"

namespace Orvanta::Ads::Loading {

// 1099: registers the ads module's remote defaults (AdsRemoteInfo) with the remote configuration, after the
// core module's, so a key in both reads the ads module's default.
class InitializeAdsRemoteConfigLoadingStage : public Modules::Base::ALoadingStage {
  public:
    static constexpr int kPriority = 1099;
    int Priority() const override { return kPriority; }
    engine::Task<> LoadAsync(engine::CancellationToken token) override;
};

}  // namespace Orvanta::Ads::Loading
