#include "app/ads/ClientAdsController.h"

#include "engine/log/Log.h"

namespace Client::Managers {

void ClientAdsController::Initialize() {
    if (_initialized)
        return;
    _initialized = true;
    engine::Log::Info("[ClientAdsController] Initialized without an ad platform: no advertisement will show");
}

}  // namespace Client::Managers
