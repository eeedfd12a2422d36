#include "sdks/firebase/FirebasePerformance.h"

#include "engine/loop/App.h"
#include "engine/loop/Time.h"
#include "engine/text/NumberFormat.h"
#include "sdks/firebase/FirebaseApp.h"
#include "sdks/firebase/PerformanceControl.h"

namespace sdks::firebase {
namespace {

constexpr const char* kService = "Performance";

}  // namespace

PerformanceControl& PerformanceControl::Current() {
    return engine::App::Current().Local<PerformanceControl>();
}

void Trace::start() {
    if (_state != State::Created)
        return;
    _state = State::Running;
    _startedAt = engine::Time::RealtimeSinceStartup();
}

void Trace::stop() {
    if (_state != State::Running)
        return;
    _state = State::Stopped;
    auto& control = PerformanceControl::Current();
    if (!control._collectionEnabled)
        return;
    double seconds = engine::Time::RealtimeSinceStartup() - _startedAt;
    LogFirebase(FirebaseLogLevel::Info, kService,
                "trace " + _name + ": " + engine::FormatNumber(seconds, "F3") + " s");
    control._traces.push_back({_name, seconds, _metrics, _attributes});
}

void Trace::incrementMetric(std::string_view metricName, std::int32_t incrementBy) {
    if (_state != State::Running)
        return;
    auto found = _metrics.find(metricName);
    if (found == _metrics.end())
        _metrics.emplace(metricName, incrementBy);
    else
        found->second += incrementBy;
}

void Trace::putAttribute(std::string_view attributeName, std::string_view attributeValue) {
    if (_state == State::Running)
        _attributes.insert_or_assign(std::string(attributeName), std::string(attributeValue));
}

void Trace::removeAttribute(std::string_view attributeName) {
    if (_state != State::Running)
        return;
    auto found = _attributes.find(attributeName);
    if (found != _attributes.end())
        _attributes.erase(found);
}

FirebasePerformance& FirebasePerformance::getInstance() {
    return engine::App::Current().Local<FirebasePerformance>();
}

void FirebasePerformance::setPerformanceCollectionEnabled(bool enabled) {
    PerformanceControl::Current()._collectionEnabled = enabled;
}

std::shared_ptr<Trace> FirebasePerformance::newTrace(std::string_view traceName) {
    return std::make_shared<Trace>(std::string(traceName));
}

}  // namespace sdks::firebase
