#include "ads/engine/testing/AdmobStandInFixture.h"

#include <algorithm>

#include "ads/engine/admob/AdmobAdSlot.h"

namespace Orvanta::AdsEngine::testing {

TestModeAdmobProvider::TestModeAdmobProvider() : AdmobSdkProvider(AdmobLoadTimeoutSeconds) {}

void AdmobStandInFixture::TearDown() {
    // The fixture's reference goes before the base tears down what lies beneath it.
    admobProvider.reset();
    AdsEngineFixture::TearDown();
}

int AdmobStandInFixture::Loads(const std::string& adUnit) const {
    const auto& calls = admob.Calls();
    // Whole entries are compared, so an ad unit whose name merely starts the same isn't counted.
    return static_cast<int>(std::count(calls.begin(), calls.end(), "LoadInterstitial " + adUnit) +
                            std::count(calls.begin(), calls.end(), "LoadRewarded " + adUnit));
}

}  // namespace Orvanta::AdsEngine::testing
