/*
 * Builds the set-up that ads controller tests start from and moves a controller through its
 * start-up. A test calls Use before StartAds, since StartAds works on the controller that Use
 * stores.
 */
#include "ads/testing/AdsControllerFixture.h"

#include <utility>
#include <variant>

#include "core/tools/EngineMainThreadDispatcher.h"
#include "core/tools/SessionManager.h"
#include "platform/analytics/AnalyticsEventRecorder.h"

namespace Orvanta::Ads::testing {

AdsControllerFixture::AdsControllerFixture() {
    Core::Tools::EngineMainThreadDispatcher::Ensure();
    Core::Tools::SessionManager::CheckInstance();
    SetOnline(true);
}

void AdsControllerFixture::Use(std::shared_ptr<AdsDefaultController> adsController) {
    controller = std::move(adsController);
    controller->Inject(platform, disable);
}

void AdsControllerFixture::StartAds() {
    controller->Initialize();
    controller->InternalInitialize();
    // The platform reports ready before the ads are activated, so ActivateAds runs against
    // networks that are already up.
    platform->Events().RaiseInited();
    controller->ActivateAds();
}

void AdsControllerFixture::SetOnline(bool online) {
    device.network->SetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                           : engine::NetworkReachability::NotReachable);
}

void AdsControllerFixture::Wait(double seconds) {
    Steps(static_cast<int>(seconds * 10 + 0.5), 0.1f);
}

std::vector<std::string> AdsControllerFixture::AdStates(std::string_view eventName) {
    std::vector<std::string> states;
    for (const auto& event : Analytics::AnalyticsEventRecorder::Events())
        if (event.Name == eventName)
            states.push_back(std::get<std::string>(event.Parameters.at("type")));
    return states;
}

}  // namespace Orvanta::Ads::testing
