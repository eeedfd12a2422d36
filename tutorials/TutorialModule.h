#pragma once

#include <tuple>

#include "gameplay/modes/ModesServices.h"

namespace Orvanta::Tutorials {

// The tutorial module: it runs the first ready tutorial of those registered. The game registers none yet,
// so a check finds nothing to run.
class TutorialModule : public Client::GameLifecycle::Modes::ITutorialModule {
  public:
    using Interfaces = std::tuple<Client::GameLifecycle::Modes::ITutorialModule>;

    virtual ~TutorialModule() = default;
    void CheckTutorials() override {}
};

}  // namespace Orvanta::Tutorials
