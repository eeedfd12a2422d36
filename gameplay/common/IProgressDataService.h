#pragma once

#include "Saves.pb.h"
#include "gameplay/common/CommonGameplayServices.h"

namespace Client::GameLifecycle::Data {

// The player's saved progress of the current content language, owned by the progress service; its save is
// started and not awaited.
class IProgressDataService : public IProgressSaver {
  public:
    virtual com::orvanta::quintavo::ProgressData& ProgressData() = 0;
    // The main mode's current level record.
    virtual com::orvanta::quintavo::ThemeLevelProgressData& CurrentLevelProgressData() = 0;
};

}  // namespace Client::GameLifecycle::Data
