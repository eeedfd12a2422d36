#pragma once

#include <memory>
#include <tuple>

#include "engine/tasks/Task.h"
#include "tutorials/data/TutorialDataService.h"
#include "tutorials/module/ITutorial.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Scripts::Tutorials::Classes {

// The first opening of the classes screen shows the two-page pop-up that explains classes, once per player.
class FirstOpenClassesWindow : public Orvanta::Tutorials::ATutorial {
  public:
    using Dependencies = std::tuple<Orvanta::UI::WindowsManager, Client::Tutorials::TutorialDataService>;

    FirstOpenClassesWindow(std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager,
                           std::shared_ptr<Client::Tutorials::TutorialDataService> tutorialDataService);

    // The classes screen is open and the pop-up was never closed by the player.
    bool IsReadyToRun() override;

  protected:
    // Opens the pop-up, waits until the player is done with it, marks it seen and closes it. A pop-up
    // destroyed before that ends the run as cancelled, unmarked.
    engine::Task<> RunInternalAsync() override;

  private:
    std::shared_ptr<Orvanta::UI::WindowsManager> _windowsManager;
    std::shared_ptr<Client::Tutorials::TutorialDataService> _tutorialDataService;
};

}  // namespace Client::Scripts::Tutorials::Classes
