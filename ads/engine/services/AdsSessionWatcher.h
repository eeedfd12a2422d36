#pragma once

#include <memory>

#include "ads/engine/IAdsLogger.h"
#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/time/DateTime.h"

namespace Orvanta::AdsEngine {

// Raises OnNewSession when the application comes back after a pause longer than "ads_session_timeout"
// seconds (only once remote configuration is active). A persistent component.
class AdsSessionWatcher : public engine::Component {
  public:
    engine::Event<> OnNewSession;

    void SetLogger(std::shared_ptr<IAdsLogger> logger) { _logger = std::move(logger); }
    // What the application's pause notification does.
    void HandlePause(bool paused);

  protected:
    void OnApplicationPause(bool paused) override { HandlePause(paused); }

  private:
    void Log(const std::string& message);

    std::shared_ptr<IAdsLogger> _logger;
    engine::DateTime _lastPause = engine::DateTime::MinValue;
};

}  // namespace Orvanta::AdsEngine
