#include "ads/base/AdEventService.h"

#include "core/tools/EngineMainThreadDispatcher.h"

namespace Orvanta::Ads::Base::Services {
namespace {

using Core::Tools::EngineMainThreadDispatcher;

// Queues the call, which the main thread makes only if the hub's token still lives: hubs are destroyed on the
// main thread, so a live token there means a live hub.
template <class Call>
void Post(const std::shared_ptr<const bool>& alive, Call call) {
    EngineMainThreadDispatcher::Instance().Enqueue(
        [hub = std::weak_ptr<const bool>(alive), call = std::move(call)] {
            if (!hub.expired())
                call();
        });
}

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

void AdEventService::Queue(engine::Event<const AdInfo&>& event, const AdInfo& adInfo) {
    Post(_alive, [&event, adInfo] { event.Invoke(adInfo); });
}

void AdEventService::Queue(engine::Event<const std::string&>& event, const std::string& error) {
    Post(_alive, [&event, error] { event.Invoke(error); });
}

void AdEventService::Queue(engine::Event<>& event) {
    Post(_alive, [&event] { event.Invoke(); });
}

}  // namespace Orvanta::Ads::Base::Services
