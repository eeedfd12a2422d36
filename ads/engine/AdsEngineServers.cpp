/*
 * Finds the server addresses in the App that is current at the call.
 */
#include "ads/engine/AdsEngineServers.h"

#include "engine/loop/App.h"

namespace Orvanta::AdsEngine {

AdsEngineServers& AdsEngineServers::Current() {
    return engine::App::Current().Local<AdsEngineServers>();
}

}  // namespace Orvanta::AdsEngine
