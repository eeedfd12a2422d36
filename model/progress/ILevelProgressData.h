#pragma once

#include <cstdint>
#include <string>

namespace Orvanta::Core::GameLifecycle::Gameplay {

// What the gameplay reads and writes of the level in play, whatever its mode: implemented over the saved
// progress records by ProgressDataLevelProgress, DailyDateLevelProgress and QuizLevelProgress.
class ILevelProgressData {
  public:
    virtual ~ILevelProgressData() = default;

    virtual bool IsCompleted() const = 0;
    virtual bool IsInProgress() const = 0;
    virtual bool IsRestart() const = 0;
    virtual bool IsFirstStart() const = 0;
    // Why the level was restarted, for analytics.
    virtual std::string RestartReason() const = 0;
    // Seconds spent on the level so far.
    virtual int32_t TimeSpent() const = 0;
    virtual void SetTimeSpent(int32_t value) = 0;
    virtual int32_t TryCount() const = 0;
    virtual void SetTryCount(int32_t value) = 0;
};

}  // namespace Orvanta::Core::GameLifecycle::Gameplay
