#pragma once

#include "Saves.pb.h"
#include "engine/tasks/Task.h"

namespace Client::GameLifecycle::Data {

// The player's saved progress of the current content language, owned by the progress service.
class IProgressDataService {
  public:
    virtual ~IProgressDataService() = default;

    virtual com::orvanta::quintavo::ProgressData& ProgressData() = 0;
    // The main mode's current level record.
    virtual com::orvanta::quintavo::ThemeLevelProgressData& CurrentLevelProgressData() = 0;
    // Writes the whole progress; the game flow starts it and does not wait.
    virtual engine::Task<bool> SaveProgressDataAsync() = 0;
};

}  // namespace Client::GameLifecycle::Data
