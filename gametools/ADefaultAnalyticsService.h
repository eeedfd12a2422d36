#pragma once

#include <string_view>

#include "platform/analytics/AnalyticPlatforms.h"
#include "platform/analytics/AnalyticsEventRecorder.h"
#include "platform/analytics/AnalyticsParameters.h"

namespace Client::Scripts::Analytics::Services {

// The base of the game's analytics services: one send path and one send-once path over the SDK's analytics
// manager, each adding the service's own default parameters ahead of the event's. A default wins over an
// event parameter of the same name.
class ADefaultAnalyticsService {
  public:
    virtual ~ADefaultAnalyticsService() = default;

  protected:
    ADefaultAnalyticsService() = default;
    ADefaultAnalyticsService(const ADefaultAnalyticsService&) = default;
    ADefaultAnalyticsService& operator=(const ADefaultAnalyticsService&) = default;

    // The service's default parameters, evaluated at each event; none unless a service gives some.
    virtual const Orvanta::Analytics::ParameterGetters* DefaultParams() const { return nullptr; }

    // The service's defaults, then every event parameter whose name they do not hold, logged to the
    // platforms. `ignoreDefaults` leaves out the SDK's common parameters, not the service's.
    void Send(
        std::string_view key, const Orvanta::Analytics::EventParameters& parameters = {},
        Orvanta::Analytics::AnalyticPlatforms platforms = Orvanta::Analytics::AnalyticPlatforms::Firebase,
        bool ignoreDefaults = false) const;
    // The same, at most once per installation: the key is also the preference that marks it sent.
    void SendOnce(
        std::string_view key, const Orvanta::Analytics::EventParameters& parameters = {},
        Orvanta::Analytics::AnalyticPlatforms platforms = Orvanta::Analytics::AnalyticPlatforms::Firebase,
        bool ignoreDefaults = false) const;
    // The current values of the service's default parameters; empty without any.
    Orvanta::Analytics::EventParameters GetParams() const;

  private:
    Orvanta::Analytics::EventParameters Merged(const Orvanta::Analytics::EventParameters& parameters) const;
};

}  // namespace Client::Scripts::Analytics::Services
