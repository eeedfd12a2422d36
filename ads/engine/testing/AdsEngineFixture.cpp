#include "ads/engine/testing/AdsEngineFixture.h"

#include <cmath>

#include "ads/AdsRemoteInfo.h"
#include "ads/engine/data/AdsEngineRemoteInfo.h"
#include "core/tools/EngineMainThreadDispatcher.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "sdks/firebase/RemoteConfigControl.h"

namespace Orvanta::AdsEngine::testing {

using RemoteConfig::RemoteConfigManager;

AdsEngineFixture::AdsEngineFixture() {
    Core::Tools::EngineMainThreadDispatcher::Ensure();
    SetOnline(true);
}

void AdsEngineFixture::SetOnline(bool online) {
    device.network->SetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                           : engine::NetworkReachability::NotReachable);
}

void AdsEngineFixture::FetchRemote(std::map<std::string, std::string> values) {
    sdks::firebase::RemoteConfigControl::Current().SetServiceValues(std::move(values));
    RemoteConfigManager::RegisterValues(RemoteConfig::ModuleRemoteValues::Defaults());
    RemoteConfigManager::RegisterValues(Ads::AdsRemoteInfo::Defaults());
    RemoteConfigManager::RegisterValues(AdsEngineRemoteInfo::Defaults());
    FirebaseManagers::FirebaseManager::Initialize();
    RemoteConfigManager::Initialize();
    StepUntil([] { return RemoteConfigManager::FetchedAndActivated(); });
}

void AdsEngineFixture::Wait(double seconds) {
    const int frames = static_cast<int>(std::lround(seconds * 10));
    Steps(frames, 0.1f);
}

}  // namespace Orvanta::AdsEngine::testing
