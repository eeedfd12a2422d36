/*
 * Describes the device's hardware and current state in an event for Firebase that is meant to go
 * out once. Initialize starts listening for low-memory warnings, then either finds Firebase fully
 * ready or subscribes to that moment. OnFullReady drops both subscriptions, builds the parameters
 * and passes them to AnalyticsManager::LogOnce. A preference stored under EVENT_KEY stops both
 * steps.
 */
#include "platform/analytics/device/AnalyticsDevice.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

#include "core/tools/SessionManager.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/firebase/FirebaseManager.h"

namespace Orvanta::Analytics {
namespace {

using FirebaseManagers::FirebaseManager;

constexpr std::int64_t kMebibyte = 1024 * 1024;

// The free space of the file system that holds the data folder, in MiB; -1 when it cannot be read.
std::int64_t FreeDiskStorage() {
    engine::App& app = engine::App::Current();
    try {
        // The result is in whole MiB with the remainder dropped: 1572864 bytes, which is 1.5 MiB,
        // give 1.
        return static_cast<std::int64_t>(
            app.GetPlatform().deviceStatus->AvailableStorageBytes(app.PersistentDataPath()) / kMebibyte);
    } catch (const std::exception& error) {
        // The error is logged and goes no further, so an unreadable disk costs the event one value
        // and not the whole report.
        engine::Log::Error(std::string("GetFreeDiskStorage error: ") + error.what());
        return -1;
    }
}

}  // namespace

// The processor's name decides the family and the running process decides the width: a 32-bit
// process on an "ARMv8" processor gives "ARM". A name without "ARM" in any letter case counts as
// x86.
const char* Architecture(const std::string& processor, bool is64BitProcess) {
    std::string upper = processor;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    if (upper.find("ARM") != std::string::npos)
        return is64BitProcess ? "ARM64" : "ARM";
    return is64BitProcess ? "x86_64" : "x86";
}

void AnalyticsDevice::Initialize() {
    if (engine::PlayerPrefs::HasKey(EVENT_KEY))
        return;
    // The handlers hold a weak pointer so that a subscription does not keep this object alive. A
    // shared_ptr must already own the object here; otherwise the pointer is empty and the handlers
    // do nothing.
    std::weak_ptr<AnalyticsDevice> weak = weak_from_this();
    _lowMemorySubscription = engine::App::Current().GetPlatform().deviceStatus->OnLowMemory().Add([weak] {
        if (auto self = weak.lock()) {
            // One warning is enough: the flag is set and never cleared here, so the handler takes
            // itself off the event.
            self->_isLowRamDevice = true;
            engine::App::Current().GetPlatform().deviceStatus->OnLowMemory().Remove(
                *self->_lowMemorySubscription);
            self->_lowMemorySubscription.reset();
        }
    });
    // When Firebase is ready already, the event is built within this call and listening for low
    // memory ends with it.
    if (FirebaseManager::IsFullReady()) {
        OnFullReady();
        return;
    }
    _fullReadySubscription = FirebaseManager::OnFullReady().Add([weak] {
        if (auto self = weak.lock())
            self->OnFullReady();
    });
}

void AnalyticsDevice::Unsubscribe() {
    // Either subscription may be absent, as when Firebase was ready from the start; resetting both
    // makes a repeated call harmless.
    if (_lowMemorySubscription)
        engine::App::Current().GetPlatform().deviceStatus->OnLowMemory().Remove(*_lowMemorySubscription);
    if (_fullReadySubscription)
        FirebaseManager::OnFullReady().Remove(*_fullReadySubscription);
    _lowMemorySubscription.reset();
    _fullReadySubscription.reset();
}

void AnalyticsDevice::OnFullReady() {
    // Checked again because the key may have been stored between Initialize and this later
    // callback.
    if (engine::PlayerPrefs::HasKey(EVENT_KEY))
        return;
    Unsubscribe();
    // The parameters are gathered here and not in Initialize, so free storage, power mode and the
    // low-memory flag are those of the moment of sending.
    AnalyticsManager::LogOnce(EVENT_KEY, EVENT_KEY, DeviceParameters(), AnalyticPlatforms::Firebase, true);
}

EventParameters AnalyticsDevice::DeviceParameters() const {
    engine::Platform& platform = engine::App::Current().GetPlatform();
    const engine::DeviceInfo& device = platform.device;
    EventParameters parameters;
    parameters.insert_or_assign("session_id", Core::Tools::SessionManager::SessionID());
    parameters.insert_or_assign("architecture",
                                std::string(Architecture(device.processorType, device.is64BitProcess)));
    parameters.insert_or_assign("processor", device.processorType);
    parameters.insert_or_assign("model", device.model);
    parameters.insert_or_assign("systemVersion", device.operatingSystem);
    // The braces pick the 32-bit alternative of ParameterValue and refuse to compile if the source
    // type would narrow.
    parameters.insert_or_assign("width", std::int32_t{platform.screen.width});
    parameters.insert_or_assign("height", std::int32_t{platform.screen.height});
    parameters.insert_or_assign("dpi", platform.screen.Dpi());
    parameters.insert_or_assign("ram", std::int32_t{device.systemMemorySize});
    parameters.insert_or_assign("freeDiskStorage", FreeDiskStorage());
    parameters.insert_or_assign("isLowRamDevice", _isLowRamDevice);
    parameters.insert_or_assign("lowPowerMode", platform.deviceStatus->IsPowerSaveMode());
    parameters.insert_or_assign("graphicsSize", std::int32_t{device.graphicsMemorySize});
    parameters.insert_or_assign("graphicsType", device.graphicsDeviceType);
    return parameters;
}

}  // namespace Orvanta::Analytics
