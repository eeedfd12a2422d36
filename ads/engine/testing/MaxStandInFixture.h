#pragma once

#include <map>
#include <memory>
#include <string>

#include "ads/engine/max/MaxAdUnit.h"
#include "ads/engine/testing/AdsEngineFixture.h"
#include "ads/engine/testing/TestAdsController.h"
#include "ads/engine/testing/TestPlatformProvider.h"
#include "ads/networks/max/MaxSdkProvider.h"
#include "sdks/mediation/MaxAdsControl.h"

namespace Orvanta::AdsEngine::testing {

// The MAX unit's collaborators over the scripted MAX stand-in: ad units "main", "reward" and "banner", a
// second session, an empty data store.
class MaxStandInFixture : public AdsEngineFixture {
  protected:
    MaxStandInFixture();
    void TearDown() override;

    // Remote values fetched and the data store read; a stored revenue is the first and average one.
    void Prepare(std::map<std::string, std::string> remote = {}, float storedRevenue = 0);
    std::shared_ptr<MaxAdUnit> MakeUnit();
    // How many loads of interstitials that ad unit was asked for.
    int Loads(const std::string& adUnit) const;

    sdks::mediation::MaxAdsControl& control = sdks::mediation::MaxAdsControl::Current();
    std::shared_ptr<Max::MaxSdkProvider> provider = std::make_shared<Max::MaxSdkProvider>();
    std::shared_ptr<TestPlatformProvider> platform = std::make_shared<TestPlatformProvider>();
    std::shared_ptr<AdsEngineAnalytics> analytics = std::make_shared<AdsEngineAnalytics>();
    std::shared_ptr<ApplovinKeys> keys = std::make_shared<ApplovinKeys>();
    std::shared_ptr<AdsEngineDataStore> store;
    AdsSessionWatcher* watcher = nullptr;
    TestAdsController controller;
    // Dropped before the App.
    std::vector<std::shared_ptr<void>> keptUntilTearDown;
};

}  // namespace Orvanta::AdsEngine::testing
