#pragma once

#include <string>

#include "core/loader/ILoadingStage.h"

namespace Orvanta::Modules::Base {

// The usual base of a loading stage. Stages are single instances of the root container and get their
// collaborators through their constructors.
class ALoadingStage : public ILoadingStage {
  public:
    // The simple name of the stage's run-time class with every "LoadingStage" removed:
    // InitializeLivesLoadingStage gives "InitializeLives".
    std::string StageName() const override;
};

}  // namespace Orvanta::Modules::Base
