#pragma once

#include <memory>

#include "engine/di/IObjectResolver.h"
#include "platform/analytics/IAnalyticsPlatformsConfig.h"
#include "platform/analytics/platforms/EventsOnlyAnalyticsPlatform.h"

namespace Orvanta::Analytics {

// The Facebook SDK's app events. The SDK starts with the platform when the core configuration says so
// (also when nothing configures it), else when the game calls ManualInitialize; the platform reports ready
// either way. Events go to the SDK unchanged, without a readiness check: the SDK decides.
class FacebookAnalyticsPlatform final : public EventsOnlyAnalyticsPlatform, public engine::di::IInjectable {
  public:
    void InjectFrom(engine::di::IObjectResolver& resolver) override;

    bool IsInitialized() const override;
    engine::Task<> Initialize(std::function<void()> onInitCallback) override;
    // Starts the SDK, or activates the app when it runs already.
    void ManualInitialize();
    void LogEvent(std::string_view eventKey, EventParameters& parameters) override;

  private:
    void InitFB();

    std::shared_ptr<Interfaces::IAnalyticsPlatformsConfig> _coreConfig;
};

}  // namespace Orvanta::Analytics
