#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sdks::firebase {

// A trace as it was stopped.
struct TraceRecord {
    std::string name;
    double seconds = 0;  // real time from start to stop
    std::map<std::string, std::int64_t, std::less<>> metrics;
    std::map<std::string, std::string, std::less<>> attributes;
};

// The test control of the performance stand-in, one per App.
class PerformanceControl {
  public:
    static PerformanceControl& Current();

    bool CollectionEnabled() const { return _collectionEnabled; }
    // The traces stopped while collection was on, in order.
    const std::vector<TraceRecord>& Traces() const { return _traces; }

  private:
    friend class FirebasePerformance;
    friend class Trace;

    bool _collectionEnabled = true;
    std::vector<TraceRecord> _traces;
};

}  // namespace sdks::firebase
