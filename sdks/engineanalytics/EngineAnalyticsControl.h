#pragma once

#include <string>
#include <vector>

#include "sdks/common/EventParameters.h"

namespace sdks::engineanalytics {

struct CustomEventRecord {
    std::string name;
    EventParameters parameters;

    bool operator==(const CustomEventRecord&) const = default;
};

// The test control of the engine analytics stand-in, one per App.
class EngineAnalyticsControl {
  public:
    static EngineAnalyticsControl& Current();

    bool Resumed() const { return _resumed; }
    // Events sent, in order, and those still held back before the service resumed.
    const std::vector<CustomEventRecord>& Sent() const { return _sent; }
    const std::vector<CustomEventRecord>& HeldBack() const { return _heldBack; }

  private:
    friend class EngineAnalytics;

    void Send(CustomEventRecord event);

    bool _resumed = false;
    std::vector<CustomEventRecord> _sent;
    std::vector<CustomEventRecord> _heldBack;
};

}  // namespace sdks::engineanalytics
