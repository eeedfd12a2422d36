/*
 * Sets up the dispatcher and network for ad engine tests, feeds them remote values and moves their
 * time on. FetchRemote steps the app until the values are active, while Wait advances the clock in
 * tenths of a second.
 */
#include "ads/engine/testing/AdsEngineFixture.h"

#include <chrono>
#include <cmath>

#include "ads/AdsRemoteInfo.h"
#include "ads/engine/data/AdsEngineRemoteInfo.h"
#include "core/tools/EngineMainThreadDispatcher.h"
#include "data/providers/FileProvider.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "sdks/firebase/RemoteConfigControl.h"

namespace Orvanta::AdsEngine::testing {

using RemoteConfig::RemoteConfigManager;

AdsEngineFixture::AdsEngineFixture() {
    // State marks are queued through this dispatcher, so it is ensured before a test can make one.
    Core::Tools::EngineMainThreadDispatcher::Ensure();
    SetOnline(true);
}

void AdsEngineFixture::SetOnline(bool online) {
    device.network->SetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                           : engine::NetworkReachability::NotReachable);
}

void AdsEngineFixture::FetchRemote(std::map<std::string, std::string> values) {
    // The service values and the three sets of defaults go in before the managers are initialized,
    // so the fetch awaited below already has them.
    sdks::firebase::RemoteConfigControl::Current().SetServiceValues(std::move(values));
    RemoteConfigManager::RegisterValues(RemoteConfig::ModuleRemoteValues::Defaults());
    RemoteConfigManager::RegisterValues(Ads::AdsRemoteInfo::Defaults());
    RemoteConfigManager::RegisterValues(AdsEngineRemoteInfo::Defaults());
    FirebaseManagers::FirebaseManager::Initialize();
    RemoteConfigManager::Initialize();
    StepUntil([] { return RemoteConfigManager::FetchedAndActivated(); });
}

void AdsEngineFixture::Wait(double seconds) {
    // Rounded to whole frames: 2.5 seconds make 25, and less than 0.05 makes none.
    const int frames = static_cast<int>(std::lround(seconds * 10));
    for (int frame = 0; frame < frames; ++frame) {
        // The engine's stored data is written on a worker: a frame waits for a save still being written, as
        // the game's frames of that length would.
        while (Orvanta::Core::DataManager::Provider::FileProvider::WritingMessages())
            app->MainQueue().WaitForWork(std::chrono::milliseconds(50));
        Step(0.1f);
    }
}

}  // namespace Orvanta::AdsEngine::testing
