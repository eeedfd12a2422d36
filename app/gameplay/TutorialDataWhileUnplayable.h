#pragma once

#include "tutorials/data/TutorialDataService.h"

namespace Client::Gameplay {

// The tutorial data as the root hands it out while the tutorial level has no gameplay to be played on: the
// first-level tutorial is off, so a first start opens the menu and the level is not loaded for it.
class TutorialDataWhileUnplayable final : public Tutorials::TutorialDataService {
  public:
    using TutorialDataService::TutorialDataService;
    bool IsNeededShowGameplayTutorial() const override { return false; }
};

}  // namespace Client::Gameplay
