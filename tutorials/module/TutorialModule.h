#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "core/loader/IModule.h"
#include "gameplay/modes/ModesServices.h"
#include "tutorials/module/TutorialManager.h"

namespace Orvanta::Tutorials {

// The tutorial module: a check runs the first ready tutorial of those the game registered, unless one runs.
class TutorialModule : public Modules::Base::IModule, public Client::GameLifecycle::Modes::ITutorialModule {
  public:
    using Interfaces = std::tuple<Client::GameLifecycle::Modes::ITutorialModule>;
    using Dependencies = std::tuple<TutorialManager>;

    explicit TutorialModule(std::shared_ptr<TutorialManager> tutorialManager)
        : _tutorialManager(std::move(tutorialManager)) {}

    std::string ModuleName() const override { return "TutorialModule"; }
    void CheckTutorials() override { _tutorialManager->CheckAndRun(); }

  private:
    std::shared_ptr<TutorialManager> _tutorialManager;
};

}  // namespace Orvanta::Tutorials
