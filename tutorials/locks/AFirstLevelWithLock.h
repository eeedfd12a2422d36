#pragma once

#include <memory>
#include <tuple>

#include "engine/tasks/Task.h"
#include "model/records/LockType.h"
#include "tutorials/data/TutorialDataService.h"
#include "tutorials/module/ITutorial.h"
#include "tutorials/module/TutorialCanvasManager.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Scripts::Tutorials::LockTypes::Default {

// The first time a level of the main game holds a kind of lock, a pop-up explains that kind once. Each kind
// is a tutorial of its own on this base; the manager runs one at a time, so a level with two new kinds
// explains one now and the other at the next check.
class AFirstLevelWithLock : public Orvanta::Tutorials::ATutorial {
  public:
    using LockType = Scripts::Data::LockType;
    using Dependencies = std::tuple<Orvanta::UI::WindowsManager, Orvanta::Tutorials::TutorialCanvasManager,
                                    Client::Tutorials::TutorialDataService>;

    static constexpr const char* kTutorialKey = "LockPopup";

    AFirstLevelWithLock(std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager,
                        std::shared_ptr<Orvanta::Tutorials::TutorialCanvasManager> canvasManager,
                        std::shared_ptr<Client::Tutorials::TutorialDataService> tutorialService);

    virtual LockType GetLockType() const = 0;
    const char* TutorialKey() const { return kTutorialKey; }

    // The game window is open and the level prepared last holds the kind, not explained yet.
    bool IsReadyToRun() override;
    // Marks the kind explained and saves the user record.
    void CompletedTutorial();

  protected:
    // Spawns the pop-up, runs it until continue and its fade-out, destroys it and marks the kind. A pop-up
    // destroyed before that ends the run as cancelled, with the kind still to be explained.
    engine::Task<> RunInternalAsync() override;

  private:
    std::shared_ptr<Orvanta::UI::WindowsManager> _windowsManager;
    std::shared_ptr<Orvanta::Tutorials::TutorialCanvasManager> _canvasManager;
    std::shared_ptr<Client::Tutorials::TutorialDataService> _tutorialService;
};

}  // namespace Client::Scripts::Tutorials::LockTypes::Default
