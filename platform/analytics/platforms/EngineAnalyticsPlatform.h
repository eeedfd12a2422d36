#pragma once

#include "platform/analytics/platforms/EventsOnlyAnalyticsPlatform.h"

namespace Orvanta::Analytics {

// The engine's own analytics service: events as its custom events, nothing else.
class EngineAnalyticsPlatform final : public EventsOnlyAnalyticsPlatform {
  public:
    bool IsInitialized() const override { return _isInitialized; }
    engine::Task<> Initialize(std::function<void()> onInitCallback) override;
    void LogEvent(std::string_view eventKey, EventParameters& parameters) override;

  private:
    bool _isInitialized = false;
};

}  // namespace Orvanta::Analytics
