#pragma once

#include <cstdint>

#include "engine/di/EntryPoints.h"

namespace Orvanta::Core::Lives {

// The rules of the player's lives, tuned by the remote configuration: whether lives count at all, the maximum
// and the seconds to restore one life. The restore countdown and the unlimited periods come with the lives'
// balance.
class LivesController : public engine::di::IDisposable {
  public:
    // Called once by the lives start-up stage: reads the configuration now, and again after every fetch of the
    // remote configuration unless its values are fetched and activated already.
    void Initialize();
    // Stops following the remote configuration.
    void Dispose() override;

    bool IsEnabled() const { return _isEnabled; }
    // The maximum; 0 until lives have been enabled once in this run.
    std::int32_t MaxLives() const { return _defaultCount; }
    std::int32_t RestoreTime() const { return _restoreTime; }

  private:
    void ReadConfiguration();
    void OnFetchComplete(bool success);

    std::int32_t _defaultCount = 0;
    std::int32_t _restoreTime = 0;
    bool _isEnabled = false;
    bool _isFollowingFetches = false;
};

}  // namespace Orvanta::Core::Lives
