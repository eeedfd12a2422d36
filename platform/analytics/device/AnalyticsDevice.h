#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/di/EntryPoints.h"
#include "engine/event/Event.h"
#include "platform/analytics/AnalyticsEventRecorder.h"

namespace Orvanta::Analytics {

// Describes the device to analytics once per installation: "device_info" to Firebase, without the common
// parameters, once the Firebase bootstrap is fully ready (at once when it is already). A low-memory warning
// that comes before marks the device as low on memory. The game's container makes it and calls Initialize
// after it is built. Main thread only.
class AnalyticsDevice : public engine::di::IInitializable,
                        public std::enable_shared_from_this<AnalyticsDevice> {
  public:
    static constexpr const char* EVENT_KEY = "device_info";

    // Nothing when the event went in an earlier run; else waits for full readiness.
    void Initialize() override;

    // The event's parameters as the device reads now.
    EventParameters DeviceParameters() const;

  private:
    void OnFullReady();
    void Unsubscribe();

    bool _isLowRamDevice = false;
    std::optional<engine::HandlerId> _lowMemorySubscription;
    std::optional<engine::HandlerId> _fullReadySubscription;
};

// "ARM64" or "ARM" when the processor's description names ARM in any case, else "x86_64" or "x86".
const char* Architecture(const std::string& processor, bool is64BitProcess);

}  // namespace Orvanta::Analytics
