#pragma once

#include <memory>
#include <string>

#include "ads/engine/testing/AdsEngineFixture.h"
#include "ads/engine/testing/TestAdsController.h"
#include "ads/networks/admob/AdmobSdkProvider.h"
#include "sdks/admob/AdmobControl.h"

namespace Orvanta::AdsEngine::testing {

// The AdMob provider over the scripted ads SDK stand-in, with the engine's load time-out; a test may switch
// its test mode on.
class TestModeAdmobProvider final : public Admob::AdmobSdkProvider {
  public:
    TestModeAdmobProvider();
    bool IsTestMode() override { return testMode; }
    bool testMode = false;
};

// The AdMob units' collaborators: the stand-in's control, the provider, a controller that allows every ad.
class AdmobStandInFixture : public AdsEngineFixture {
  protected:
    void TearDown() override;
    // How many loads of that ad unit the SDK was asked for, of either kind.
    int Loads(const std::string& adUnit) const;

    sdks::admob::AdmobControl& admob = sdks::admob::AdmobControl::Current();
    std::shared_ptr<TestModeAdmobProvider> admobProvider = std::make_shared<TestModeAdmobProvider>();
    TestAdsController controller;
};

}  // namespace Orvanta::AdsEngine::testing
