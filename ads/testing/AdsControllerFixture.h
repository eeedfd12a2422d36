#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdsDefaultController.h"
#include "ads/fixtures/ScriptedAdsPlatform.h"
#include "core/tools/testing/DeviceFixture.h"

namespace Orvanta::Ads::testing {

// A controller over a scripted platform and disable switch, on a fake phone that is online, with the manual
// clock. The test makes the controller and hands it to Use.
class AdsControllerFixture : public Core::Tools::testing::DeviceFixture {
  protected:
    AdsControllerFixture();

    // Injects the scripted pair, which makes the start call.
    void Use(std::shared_ptr<AdsDefaultController> adsController);
    // Initialize, the networks started and reported ready, ads activated: what the start-up and the consent
    // platforms do.
    void StartAds();
    void SetOnline(bool online);
    // Lets the wall clock and the scaled timers run for that many seconds, ten frames a second.
    void Wait(double seconds);
    // The "type" of every event of that name sent so far, oldest first.
    static std::vector<std::string> AdStates(std::string_view eventName);

    std::shared_ptr<ScriptedAdsPlatform> platform = std::make_shared<ScriptedAdsPlatform>();
    std::shared_ptr<ScriptedAdsDisableService> disable = std::make_shared<ScriptedAdsDisableService>();
    std::shared_ptr<AdsDefaultController> controller;
};

}  // namespace Orvanta::Ads::testing
