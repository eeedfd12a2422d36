#pragma once

#include <cstdint>

#include "engine/di/EntryPoints.h"
#include "engine/event/Event.h"
#include "engine/tasks/Task.h"

namespace Orvanta::RateUs {

// The prompt's thresholds from remote configuration, read at start-up and again after every completed
// fetch.
class LevelsProvider : public engine::di::IInitializable, public engine::di::IDisposable {
  public:
    ~LevelsProvider() override { Dispose(); }

    // The completed-level count at which the prompt is first due.
    std::int32_t LevelForRateUs() const { return _levelForRateUs; }
    // After it, the prompt is due every this many levels; 0 or less: never again.
    std::int32_t RepeatInterval() const { return _repeatInterval; }

    void Initialize() override;
    void Dispose() override;
    engine::Task<> InitializeAsync();

  private:
    void Read();

    std::int32_t _levelForRateUs = 0;
    std::int32_t _repeatInterval = 0;
    engine::HandlerId _fetchHandler = 0;
};

}  // namespace Orvanta::RateUs
