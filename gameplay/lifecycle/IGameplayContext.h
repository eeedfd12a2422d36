#pragma once

#include "model/progress/ILevelProgressData.h"
#include "platform/analytics/services/LevelProgressionAnalytics.h"

namespace Orvanta::Core::GameLifecycle::Gameplay {

// The current level of a gameplay variant: its analytics parameters and its progress.
class IGameplayContext {
  public:
    virtual ~IGameplayContext() = default;

    // The base parameters of every level analytics event for the current level.
    virtual Analytics::Services::LevelProgressionAnalytics::LevelProgressionEventParams
    LevelProgressionEventParams() const = 0;
    // The current level's progress; null before a level is prepared.
    virtual ILevelProgressData* LevelProgressData() const = 0;
    // Forgets the current level.
    virtual void Reset() = 0;
};

}  // namespace Orvanta::Core::GameLifecycle::Gameplay
