#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace sdks::firebase {

// A named trace of Firebase Performance Monitoring's Android class; the method names are the native
// class's. Calls before start or after stop are ignored. Main thread only.
class Trace {
  public:
    explicit Trace(std::string name) : _name(std::move(name)) {}

    void start();
    void stop();
    void incrementMetric(std::string_view metricName, std::int32_t incrementBy);
    void putAttribute(std::string_view attributeName, std::string_view attributeValue);
    void removeAttribute(std::string_view attributeName);

  private:
    enum class State { Created, Running, Stopped };

    std::string _name;
    State _state = State::Created;
    double _startedAt = 0;
    std::map<std::string, std::int64_t, std::less<>> _metrics;
    std::map<std::string, std::string, std::less<>> _attributes;
};

// Firebase Performance Monitoring's Android class. On the desktop a stopped trace is logged and recorded.
class FirebasePerformance {
  public:
    static FirebasePerformance& getInstance();

    void setPerformanceCollectionEnabled(bool enabled);
    std::shared_ptr<Trace> newTrace(std::string_view traceName);
};

}  // namespace sdks::firebase
