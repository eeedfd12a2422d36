#include "ads/base/AdEventService.h"

#include "core/tools/EngineMainThreadDispatcher.h"

namespace Orvanta::Ads::Base::Services {
namespace {

using Core::Tools::EngineMainThreadDispatcher;

}  // namespace

void AdEventService::RaiseInited() {
    Queue(OnInited);
}
void AdEventService::RaiseInterstitialShowFailed() {
    Queue(OnInterstitialShowFailed);
}
void AdEventService::RaiseRewardedShowFailed() {
    Queue(OnRewardedShowFailed);
}

// The event lives as long as the hub, which lives as long as its platform: the whole run.
void AdEventService::Queue(engine::Event<const AdInfo&>& event, const AdInfo& adInfo) {
    EngineMainThreadDispatcher::Instance().Enqueue([&event, adInfo] { event.Invoke(adInfo); });
}

void AdEventService::Queue(engine::Event<const std::string&>& event, const std::string& error) {
    EngineMainThreadDispatcher::Instance().Enqueue([&event, error] { event.Invoke(error); });
}

void AdEventService::Queue(engine::Event<>& event) {
    EngineMainThreadDispatcher::Instance().Enqueue([&event] { event.Invoke(); });
}

}  // namespace Orvanta::Ads::Base::Services
