#pragma once

#include "platform/analytics/platforms/EventsOnlyAnalyticsPlatform.h"

namespace Orvanta::Analytics {

// A place for a Huawei service: it starts at once and sends nothing.
class HuaweiAnalyticsPlatform final : public EventsOnlyAnalyticsPlatform {
  public:
    bool IsInitialized() const override { return _isInitialized; }
    engine::Task<> Initialize(std::function<void()> onInitCallback) override;
    void LogEvent(std::string_view, EventParameters&) override {}

  private:
    bool _isInitialized = false;
};

}  // namespace Orvanta::Analytics
